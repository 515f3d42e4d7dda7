#pragma once
// The fonts of the main window's panes. The tree, the tables and the status bar were given their
// pixel widths for an 8-point interface font; at 8 points a narrow sans serif shows every text of
// them whole (Liberation Sans, of Arial's metrics, stands in where it is missing). The caption strips
// draw in Arial, whose metrics Liberation Sans has.
#include <QFont>

QFont InterfaceFont();
QFont CaptionFont();

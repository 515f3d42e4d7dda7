#pragma once
// The fonts of the main window's panes. The tree, the tables and the status bar were given their
// pixel widths for an 8-point interface font. At 8 points a narrow sans serif shows every text of
// them whole; Liberation Sans, of Arial's metrics, still cuts the widest ("RX Code Channel" needs 177
// of the tree's 164 pixels, the title "RX C-No(List No.)" 97 of its 80) and only stands in where the
// narrow one is missing. The caption strips draw in Arial, whose metrics Liberation Sans has.
#include <QFont>

QFont InterfaceFont();
QFont CaptionFont();

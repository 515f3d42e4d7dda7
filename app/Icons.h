#pragma once
// The program's pictures, drawn at start-up: the program icon, the tree's six images and the tool
// bar's buttons.
#include "clone/ui/DialogUnits.h"

#include <QIcon>
#include <QPoint>
#include <QSize>

class QDialog;

QIcon ProgramIcon();
// image: TreeImage (app/TreeView.h).
QIcon TreeIcon(int image);
// A tool-bar button's picture for a command id.
QIcon ToolBarIcon(int commandId);

// The template of the splash and the About box: a dialog of size (dialog units of face and points)
// with the program icon at iconAt and text at textAt. Returns the template's units.
CDialogUnits LayOutIconDialog(QDialog& dialog, const char* face, int points, QSize size, QPoint iconAt,
                              QPoint textAt, const char* text);

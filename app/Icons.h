#pragma once
// The program's pictures, drawn at start-up: the program icon, the tree's six images and the tool
// bar's buttons.
#include <QIcon>

QIcon ProgramIcon();
// image: TreeImage (app/TreeView.h).
QIcon TreeIcon(int image);
// A tool-bar button's picture for a command id.
QIcon ToolBarIcon(int commandId);

#pragma once
// The composition of the program: every editor registered with the shell.
class CEditorRegistry;

// Registers every editor of the program, one line each (program/Editors.cpp).
void RegisterEditors(CEditorRegistry& registry);

#pragma once
// Command ids of the cloning program. Every menu item, tool-bar button and accelerator is one of these;
// the main frame turns each into one QAction that runs the command router (docview/CommandRouter.h).
// An editor handles a command by registering it in its view's command map (docview/CmdTarget.h), e.g.
//     Commands().On(ID_EDIT_COPY, [this] { CopyRow(); }, [this](CCmdUI& ui) { ui.Enable(CanCopy()); });
enum CommandId : int {
    // File
    ID_FILE_NEW = 57600,          // the framework's File New: reuses the document, rebuilds the views
    ID_FILE_NEW_DEFAULTS = 32786, // "&New": the defaults of the current edition, then File New
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT = 57607,     // Print > All
    ID_FILE_MRU_FILE1 = 57616, // the four recent files: ID_FILE_MRU_FILE1 + 0..3
    ID_FILE_MRU_FILE4 = 57619,
    ID_APP_EXIT = 57665,

    // Print sections
    ID_PRINT_BANK1 = 32794, // "Bank 1" .. "Bank 16": ID_PRINT_BANK1 + 0..15
    ID_PRINT_BANK16 = 32809,
    ID_PRINT_COMMON = 32810,
    ID_PRINT_DTMF = 32811,
    ID_PRINT_SCANLIST = 32812,
    ID_PRINT_CTONE = 32813,
    ID_PRINT_2TONE = 32814,
    ID_PRINT_5TONE = 32815,

    // Edit (the table sheets handle these)
    ID_EDIT_MEMORY = 20120,
    ID_EDIT_CLEAR = 57632,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_DELETE = 32784,
    ID_EDIT_INSERT = 32785,
    ID_PRIO_A = 32775,
    ID_PRIO_B = 32776,
    ID_EMERGENCY = 32777,
    ID_EMERGENCY_OFF = 32778,
    ID_SMARTRUNK = 32779,

    // View
    ID_COMMON_SETTING = 20130,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_NEXT_PANE = 57680, // F6
    ID_PREV_PANE = 57681, // Shift+F6

    // COM port and speed (the document)
    ID_COM1 = 20113, // COM1 .. COM4: ID_COM1 + 0..3
    ID_COM4 = 20116,
    ID_SPEED_NORMAL = 32816,
    ID_SPEED_HIGH = 32817,

    // Clone (the document)
    ID_CLONE_READ = 20110,
    ID_CLONE_WRITE = 20111,
    ID_CLONE_INFO = 20112,

    // Model
    ID_MODEL_LMR = 20141,
    ID_MODEL_PMR = 20140,

    // Help
    ID_HELP_FINDER = 57667, // "&Contents" (F1)
    ID_APP_ABOUT = 57664,
};

// The right-click menus of the table sheets, as command ids; 0 stands for a separator. The main
// menu's Edit popup holds the same commands as menu 131.
inline constexpr int kContextMenu131[] = {ID_EDIT_MEMORY,
                                          0,
                                          ID_PRIO_A,
                                          ID_PRIO_B,
                                          ID_EMERGENCY,
                                          ID_EMERGENCY_OFF,
                                          0,
                                          ID_SMARTRUNK,
                                          0,
                                          ID_EDIT_COPY,
                                          ID_EDIT_PASTE,
                                          0,
                                          ID_EDIT_CLEAR,
                                          ID_EDIT_DELETE,
                                          ID_EDIT_INSERT};
inline constexpr int kContextMenu132[] = {ID_EDIT_MEMORY};

#pragma once

// Resource numbers: dialogs, menu, commands and controls keep the numbers the
// system's texts address them by. A control's object name in a .ui file is
// "id" followed by its number (FindControl in platform/ looks it up).
// Toolkit-free, so the core and the command-line tool may include it too.

// Dialog templates: one .ui file each.
constexpr int IDD_MAIN_FORM = 101;
constexpr int IDD_PAGE_MAC = 107;
constexpr int IDD_PAGE_IP = 141;
constexpr int IDD_PAGE_UDP = 142;
constexpr int IDD_PAGE_TCP = 143;
constexpr int IDD_PAGE_ICMP = 144;
constexpr int IDD_PAGE_IGMP = 145;
constexpr int IDD_PAGE_ARP = 146;
constexpr int IDD_PAGE_PAYLOAD = 147;
constexpr int IDD_PAGE_IP6 = 148;
constexpr int IDD_FRAME_DUMP = 152;
constexpr int IDD_BATCH = 153;
constexpr int IDD_BATCH_LINE = 154;
constexpr int IDD_CAPTURE_FRAMES = 155;

// Menu, accelerator table, icon, toolbar and template string of the main window.
constexpr int IDR_MAINFRAME = 128;

// Buttons every dialog shares.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDHELP = 9;

// Commands of menu 128 and of the accelerators.
constexpr int ID_FRAME_DEFINITION = 32776;
constexpr int ID_FRAME_DISPLAY = 32782;
constexpr int ID_BATCH_SEND = 32787;
constexpr int ID_FILE_IMPORT_CAPTURE = 32790;
constexpr int ID_FILE_EXPORT_CAPTURE = 32791;
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_MRU_FILE1 = 57616;  // the recent files, 57616 to 57619
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_HELP_INDEX = 57667;
constexpr int ID_CONTEXT_HELP = 57669;
constexpr int ID_HELP = 57670;
constexpr int ID_DEFAULT_HELP = 57671;

// Accelerator table 128; keys in QKeySequence's portable text form.
struct Accelerator {
    int command;
    const char* keys;
};

constexpr Accelerator kMainAccelerators[] = {
    {ID_FILE_NEW, "Ctrl+N"},
    {ID_FILE_OPEN, "Ctrl+O"},
    {ID_FILE_SAVE, "Ctrl+S"},
    {ID_FRAME_DEFINITION, "Ctrl+F"},
    {ID_FRAME_DISPLAY, "Ctrl+G"},
    {ID_BATCH_SEND, "Ctrl+B"},
    {ID_HELP, "F1"},
    {ID_CONTEXT_HELP, "Shift+F1"},
};

// Main form (dialog 101).
constexpr int IDC_INTERFACE = 1006;
constexpr int IDC_FRAME_COUNT = 1007;
constexpr int IDC_INTERVAL = 1008;
constexpr int IDC_NETWORK_IP = 1009;  // first of the network group
constexpr int IDC_NETWORK_ARP = 1010;
constexpr int IDC_NETWORK_OTHER = 1011;
constexpr int IDC_TRANSPORT_UDP = 1012;  // first of the transport group
constexpr int IDC_TRANSPORT_TCP = 1013;
constexpr int IDC_TRANSPORT_ICMP = 1014;
constexpr int IDC_TRANSPORT_IGMP = 1015;
constexpr int IDC_TRANSPORT_RAW = 1016;
constexpr int IDC_FRAME_COUNT_SPIN = 1057;
constexpr int IDC_INTERVAL_SPIN = 1058;
constexpr int IDC_NETWORK_IPV6 = 1059;
constexpr int IDC_PAYLOAD_LABEL = 1067;
constexpr int IDC_SEND = 1097;
constexpr int IDC_STOP = 1098;
constexpr int IDC_PROGRESS = 1128;

// Frame display (dialog 152).
constexpr int IDC_DUMP = 1129;
constexpr int IDC_DUMP_RULER = 1130;

// Batch send (dialog 153).
constexpr int IDC_BATCH_LIST = 1131;
constexpr int IDC_BATCH_ADD = 1132;
constexpr int IDC_BATCH_DELETE = 1133;
constexpr int IDC_BATCH_EDIT = 1134;
constexpr int IDC_BATCH_REPEAT = 1137;
constexpr int IDC_BATCH_LOAD = 1138;
constexpr int IDC_BATCH_SAVE = 1139;
constexpr int IDC_BATCH_RUN = 1097;
constexpr int IDC_BATCH_STOP = 1098;
constexpr int IDC_BATCH_STATUS = 1140;  // the row under way, the time left in a pause

// Batch line (dialog 154).
constexpr int IDC_LINE_FILE_NAME = 1135;
constexpr int IDC_LINE_INTERVAL = 1136;
constexpr int IDC_LINE_BROWSE = 1097;

// Frames of a capture (dialog 155).
constexpr int IDC_CAPTURE_FRAME_LIST = 1140;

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
constexpr int IDD_PAGE_VARIATION = 149;
constexpr int IDD_FRAME_DUMP = 152;
constexpr int IDD_BATCH = 153;
constexpr int IDD_BATCH_LINE = 154;
constexpr int IDD_CAPTURE_FRAMES = 155;
constexpr int IDD_CAPTURE_REPLAY = 156;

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
constexpr int ID_FILE_REPLAY_CAPTURE = 32792;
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
constexpr int IDC_PACE_BY_INTERVAL = 1170;  // first of the pacing group
constexpr int IDC_PACE_BY_RATE = 1171;
constexpr int IDC_RATE = 1172;
constexpr int IDC_RATE_UNIT = 1173;  // in the order of TransmitRate::Unit
constexpr int IDC_BURST = 1174;
constexpr int IDC_WIRE_OVERHEAD = 1175;
constexpr int IDC_RECEIVE_CHECK = 1176;
constexpr int IDC_RECEIVE_INTERFACE = 1177;

// Frame display (dialog 152).
constexpr int IDC_DUMP = 1129;
constexpr int IDC_DUMP_RULER = 1130;

// Header sheet pages. Pages reuse numbers, so each name carries its page.

// "MAC" page (dialog 107).
constexpr int IDC_MAC_SRC_ADDR1 = 1022;  // to IDC_MAC_SRC_ADDR6, left to right
constexpr int IDC_MAC_SRC_ADDR2 = 1023;
constexpr int IDC_MAC_SRC_ADDR3 = 1024;
constexpr int IDC_MAC_SRC_ADDR4 = 1025;
constexpr int IDC_MAC_SRC_ADDR5 = 1026;
constexpr int IDC_MAC_SRC_ADDR6 = 1027;
constexpr int IDC_MAC_DST_ADDR1 = 1028;
constexpr int IDC_MAC_DST_ADDR2 = 1029;
constexpr int IDC_MAC_DST_ADDR3 = 1030;
constexpr int IDC_MAC_DST_ADDR4 = 1031;
constexpr int IDC_MAC_DST_ADDR5 = 1032;
constexpr int IDC_MAC_DST_ADDR6 = 1033;
constexpr int IDC_MAC_FORMAT_DIX = 1034;  // first of the framing group
constexpr int IDC_MAC_FORMAT_IEEE8023 = 1035;
constexpr int IDC_MAC_TYPE = 1036;
constexpr int IDC_MAC_LENGTH = 1037;
// LLC/SNAP: DSAP, SSAP and control, then the OUI and the protocol id.
constexpr int IDC_MAC_LLC_SNAP1 = 1038;
constexpr int IDC_MAC_LLC_SNAP2 = 1039;
constexpr int IDC_MAC_LLC_SNAP3 = 1040;
constexpr int IDC_MAC_LLC_SNAP4 = 1041;
constexpr int IDC_MAC_LLC_SNAP5 = 1042;
constexpr int IDC_MAC_LLC_SNAP6 = 1044;
constexpr int IDC_MAC_LLC_SNAP7 = 1046;
constexpr int IDC_MAC_LLC_SNAP8 = 1045;
constexpr int IDC_MAC_VLAN_ID = 1047;
constexpr int IDC_MAC_PRIORITY_SPIN = 1057;
constexpr int IDC_MAC_CFI_SPIN = 1058;
constexpr int IDC_MAC_AUTO_TYPE = 1092;
constexpr int IDC_MAC_AUTO_LENGTH = 1093;
constexpr int IDC_MAC_TAG = 1122;
constexpr int IDC_MAC_PRIORITY = 1123;
constexpr int IDC_MAC_CFI = 1124;
constexpr int IDC_MAC_TABS = 1150;  // Ethernet, VLAN, MPLS, trailer
constexpr int IDC_MAC_OUTER_TAGS = 1151;
constexpr int IDC_MAC_MPLS_LABELS = 1152;
constexpr int IDC_MAC_AUTO_BOTTOM_OF_STACK = 1153;
constexpr int IDC_MAC_TRAILER_NONE = 1154;  // first of the trailer group
constexpr int IDC_MAC_TRAILER_PADDING = 1155;
constexpr int IDC_MAC_TRAILER_HEX = 1156;
constexpr int IDC_MAC_TRAILER_DATA = 1157;

// "IP" page (dialog 141).
constexpr int IDC_IP_SRC_ADDR = 1053;
constexpr int IDC_IP_DST_INCREMENT = 1056;
constexpr int IDC_IP_VERSION_SPIN = 1057;
constexpr int IDC_IP_HEADER_LENGTH_SPIN = 1058;
constexpr int IDC_IP_VERSION = 1068;
constexpr int IDC_IP_HEADER_LENGTH = 1069;
constexpr int IDC_IP_TOS = 1070;
constexpr int IDC_IP_IDENTIFICATION = 1071;
constexpr int IDC_IP_FRAGMENT = 1072;
constexpr int IDC_IP_TTL = 1073;
constexpr int IDC_IP_CHECKSUM = 1074;
constexpr int IDC_IP_AUTO_CHECKSUM = 1075;
constexpr int IDC_IP_TOTAL_LENGTH = 1076;
constexpr int IDC_IP_AUTO_LENGTH = 1077;
constexpr int IDC_IP_PROTOCOL = 1078;
constexpr int IDC_IP_AUTO_PROTOCOL = 1079;
constexpr int IDC_IP_SRC_INCREMENT = 1080;
constexpr int IDC_IP_SRC_INCREMENT_SPIN = 1081;
constexpr int IDC_IP_DST_ADDR = 1082;
constexpr int IDC_IP_DST_INCREMENT_SPIN = 1083;
constexpr int IDC_IP_AUTO_HEADER_LENGTH = 1270;
constexpr int IDC_IP_OPTIONS = 1271;

// "IPv6" page (dialog 148).
constexpr int IDC_IP6_AUTO_NEXT_HEADER = 1048;
constexpr int IDC_IP6_VERSION = 1084;
constexpr int IDC_IP6_TRAFFIC_CLASS = 1085;
constexpr int IDC_IP6_FLOW_LABEL = 1086;
constexpr int IDC_IP6_PAYLOAD_LENGTH = 1087;
constexpr int IDC_IP6_NEXT_HEADER = 1088;
constexpr int IDC_IP6_HOP_LIMIT = 1089;
constexpr int IDC_IP6_SRC_ADDR = 1090;
constexpr int IDC_IP6_DST_ADDR = 1091;
constexpr int IDC_IP6_AUTO_LENGTH = 1108;
constexpr int IDC_IP6_EXTENSIONS = 1272;

// The port rows the "UDP" and "TCP" pages share.
constexpr int IDC_SRC_PORT_SPIN = 1057;
constexpr int IDC_DST_PORT_SPIN = 1058;
constexpr int IDC_SRC_PORT = 1100;
constexpr int IDC_DST_PORT = 1101;
constexpr int IDC_SRC_PORT_INCREMENT = 1102;
constexpr int IDC_DST_PORT_INCREMENT = 1103;

// "UDP" page (dialog 142).
constexpr int IDC_UDP_LENGTH = 1104;
constexpr int IDC_UDP_AUTO_LENGTH = 1105;
constexpr int IDC_UDP_CHECKSUM = 1106;
constexpr int IDC_UDP_AUTO_CHECKSUM = 1107;

// "TCP" page (dialog 143).
constexpr int IDC_TCP_FLAG_ACK = 1050;
constexpr int IDC_TCP_URGENT_POINTER = 1051;
constexpr int IDC_TCP_FLAG_PSH = 1052;
constexpr int IDC_TCP_FLAG_RST = 1060;
constexpr int IDC_TCP_FLAG_SYN = 1061;
constexpr int IDC_TCP_FLAG_FIN = 1062;
constexpr int IDC_TCP_HEADER_LENGTH = 1104;
constexpr int IDC_TCP_CHECKSUM = 1106;
constexpr int IDC_TCP_AUTO_CHECKSUM = 1107;
constexpr int IDC_TCP_SEQ_NUMBER = 1109;
constexpr int IDC_TCP_ACK_NUMBER = 1110;
constexpr int IDC_TCP_FLAG_URG = 1111;
constexpr int IDC_TCP_WINDOW = 1112;
constexpr int IDC_TCP_HEADER_LENGTH_SPIN = 1125;
constexpr int IDC_TCP_FLAG_AE = 1201;
constexpr int IDC_TCP_FLAG_CWR = 1202;
constexpr int IDC_TCP_FLAG_ECE = 1203;
constexpr int IDC_TCP_AUTO_HEADER_LENGTH = 1204;
constexpr int IDC_TCP_OPTIONS = 1205;

// "ICMP" page (dialog 144).
constexpr int IDC_ICMP_TYPE = 1036;
constexpr int IDC_ICMP_CHECKSUM = 1106;
constexpr int IDC_ICMP_AUTO_CHECKSUM = 1107;
constexpr int IDC_ICMP_CODE = 1113;
constexpr int IDC_ICMP_MESSAGE = 1600;  // the messages of the network layer chosen
constexpr int IDC_ICMP_CODE_NAME = 1601;
constexpr int IDC_ICMP_BODY_FIELDS = 1602;
constexpr int IDC_ICMP_MTU = 1603;
constexpr int IDC_ICMP_POINTER = 1604;
constexpr int IDC_ICMP_TARGET = 1605;
constexpr int IDC_ICMP_DESTINATION = 1606;
constexpr int IDC_ICMP_MULTICAST = 1607;
constexpr int IDC_ICMP_MAX_RESPONSE_DELAY = 1608;
constexpr int IDC_ICMP_CUR_HOP_LIMIT = 1609;
constexpr int IDC_ICMP_ROUTER_LIFETIME = 1610;
constexpr int IDC_ICMP_REACHABLE_TIME = 1611;
constexpr int IDC_ICMP_RETRANS_TIMER = 1612;
constexpr int IDC_ICMP_ROUTER_FLAGS = 1613;
constexpr int IDC_ICMP_FLAG_ROUTER = 1614;
constexpr int IDC_ICMP_FLAG_SOLICITED = 1615;
constexpr int IDC_ICMP_FLAG_OVERRIDE = 1616;
constexpr int IDC_ICMP_FLAG_MANAGED = 1617;
constexpr int IDC_ICMP_FLAG_OTHER_CONFIG = 1618;
constexpr int IDC_ICMP_OPTIONS = 1619;
constexpr int IDC_ICMP_MLD_RECORDS = 1620;
constexpr int IDC_ICMP_ROWS = 1621;  // shows the options or the MLD records

// "IGMP" page (dialog 145).
constexpr int IDC_IGMP_V1 = 1094;  // first of the version group
constexpr int IDC_IGMP_V2 = 1095;
constexpr int IDC_IGMP_GROUP_ADDR = 1096;
constexpr int IDC_IGMP_CHECKSUM = 1106;
constexpr int IDC_IGMP_AUTO_CHECKSUM = 1107;
constexpr int IDC_IGMP_V1_VERSION = 1114;
constexpr int IDC_IGMP_V1_UNUSED = 1115;
constexpr int IDC_IGMP_V1_TYPE = 1116;
constexpr int IDC_IGMP_V2_TYPE = 1117;
constexpr int IDC_IGMP_V2_MAX_RESP_TIME = 1118;

// "ARP" page (dialog 146).
constexpr int IDC_ARP_HARDWARE_ADDR_LENGTH = 1040;
constexpr int IDC_ARP_PROTOCOL_ADDR_LENGTH = 1041;
constexpr int IDC_ARP_SENDER_MAC1 = 1042;  // to IDC_ARP_SENDER_MAC6, left to right
constexpr int IDC_ARP_SENDER_MAC2 = 1043;
constexpr int IDC_ARP_SENDER_MAC3 = 1044;
constexpr int IDC_ARP_SENDER_MAC4 = 1045;
constexpr int IDC_ARP_SENDER_MAC5 = 1046;
constexpr int IDC_ARP_SENDER_MAC6 = 1047;
constexpr int IDC_ARP_TARGET_MAC1 = 1048;
constexpr int IDC_ARP_TARGET_MAC2 = 1049;
constexpr int IDC_ARP_TARGET_MAC3 = 1050;
constexpr int IDC_ARP_TARGET_MAC4 = 1051;
constexpr int IDC_ARP_TARGET_MAC5 = 1052;
constexpr int IDC_ARP_TARGET_MAC6 = 1053;
constexpr int IDC_ARP_SENDER_IP = 1054;
constexpr int IDC_ARP_TARGET_IP = 1065;
constexpr int IDC_ARP_OPERATION = 1119;
constexpr int IDC_ARP_HARDWARE_TYPE = 1120;
constexpr int IDC_ARP_PROTOCOL_TYPE = 1121;

// "変化" page (dialog 149): the definition's variations.
constexpr int IDC_VARY_ROWS = 1630;
constexpr int IDC_VARY_SEED = 1631;
constexpr int IDC_VARY_NEW_SEED = 1632;  // a random seed

// "PAYLOAD" page (dialog 147).
constexpr int IDC_PAYLOAD_DATA = 1039;
constexpr int IDC_PAYLOAD_DATA_ENTRY = 1047;
constexpr int IDC_PAYLOAD_LENGTH_SPIN = 1057;
constexpr int IDC_PAYLOAD_LENGTH = 1104;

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
constexpr int IDC_CAPTURE_FRAME_PROGRESS = 1141;  // how far the list is made
constexpr int IDC_CAPTURE_FRAME_STOP = 1142;      // stops making the list

// Replay of a capture (dialog 156).
constexpr int IDC_REPLAY_FILE = 1800;
constexpr int IDC_REPLAY_BROWSE = 1801;
constexpr int IDC_REPLAY_ORIGINAL = 1802;  // first of the timing choices: original, speed, top, rate
constexpr int IDC_REPLAY_BY_SPEED = 1803;
constexpr int IDC_REPLAY_TOPSPEED = 1804;
constexpr int IDC_REPLAY_SPEED = 1805;
constexpr int IDC_REPLAY_LOOPS = 1806;
constexpr int IDC_REPLAY_FIRST_FRAME = 1807;
constexpr int IDC_REPLAY_LAST_FRAME = 1808;  // 0: to the end
constexpr int IDC_REPLAY_BY_RATE = 1809;
constexpr int IDC_REPLAY_RATE = 1810;
constexpr int IDC_REPLAY_RATE_UNIT = 1811;  // in the order of TransmitRate::Unit
constexpr int IDC_REPLAY_BURST = 1812;
constexpr int IDC_REPLAY_WIRE_OVERHEAD = 1813;

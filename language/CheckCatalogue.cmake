# Fails on an entry of CATALOGUE (the source catalogue after lupdate read the
# code) that is unfinished, vanished or obsolete, naming its text.
file(READ "${CATALOGUE}" text)
# A semicolon would split CMake's list of matches.
string(REPLACE ";" "@semicolon@" text "${text}")
string(REGEX MATCHALL "<source>[^<]*</source>[ \n\r\t]*(<comment>[^<]*</comment>[ \n\r\t]*)?<translation type=\"(unfinished|vanished|obsolete)\""
       bad "${text}")
if(bad)
  list(LENGTH bad count)
  set(report "")
  foreach(entry IN LISTS bad)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*type=\"([a-z]+)\"$" "  \\2: \\1" line "${entry}")
    string(APPEND report "${line}\n")
  endforeach()
  string(REPLACE "@semicolon@" ";" report "${report}")
  string(REPLACE "&amp;" "&" report "${report}")
  message(FATAL_ERROR "${SOURCE}: ${count} text(s) without a finished English translation "
                      "(build the update_translations target, then translate):\n${report}")
endif()

# Writes the man page of the game from its --help output, so the two never disagree.
#   cmake -DPROGRAM=path/to/tessarok -DVERSION=x.y.z -DOUTPUT=tessarok.6 -P manpage.cmake
cmake_minimum_required(VERSION 3.24)
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${rc}")
endif()

# roff reads a leading '.' or "'" as a request and '\' as an escape; '-' should be '\-'.
function(roff_text out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
list(GET lines 0 summary)
string(REGEX REPLACE "^TK Tessarok - " "" summary "${summary}")
roff_text(summary "${summary}")

# Option lines: two blanks, the option and its argument in a column of 30, the text. An option
# too wide for its column has its text on the next line, indented by 30.
set(options "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  -")
    string(LENGTH "${line}" length)
    string(SUBSTRING "${line}" 28 2 gap)
    if(length GREATER 30 AND gap STREQUAL "  ")
      string(SUBSTRING "${line}" 2 26 name)
      string(SUBSTRING "${line}" 30 -1 text)
    else()
      string(SUBSTRING "${line}" 2 -1 name)
      set(text "")
    endif()
    string(STRIP "${name}" name)
    roff_text(name "${name}")
    string(APPEND options ".TP\n.B ${name}\n")
    if(NOT text STREQUAL "")
      roff_text(text "${text}")
      string(APPEND options "${text}\n")
    endif()
  elseif(line MATCHES "^      +([^ ].*)$")
    roff_text(text "${CMAKE_MATCH_1}")
    string(APPEND options "${text}\n")
  endif()
endforeach()

string(CONFIGURE [=[.TH TESSAROK 6 "" "tessarok @VERSION@" "Games"
.SH NAME
tessarok \- @summary@
.SH SYNOPSIS
.B tessarok
[\fIOPTIONS\fR]
.SH DESCRIPTION
A tactical robot combat game on a landscape of hexagonal fields. Two to four sides, each
human or computer, send up to six robots into battle; every action costs time units, and the
robot with the lowest time account acts next.
.SH OPTIONS
@options@.SH FILES
.TP
.I share/tessarok/ \fRbeside the\fP bin/ \fRfolder of the program\fP
the pictures, sounds, landscapes and scenarios that come with the game
(/usr/share/games/tessarok/ when installed from the Debian package)
.TP
.I $XDG_DATA_HOME/tessarok/ \fRor\fP ~/.local/share/tessarok/
the user folder: the log file TkTessarok_LOG.txt, the saved scenarios in scenarios/, the
landscapes in land/ and the screenshot tktessarokscreenshot.bmp. On the first start it
receives a copy of the landscapes and scenarios that come with the game.
.PP
With \fB\-\-data\fR \fIDIR\fR, or started in a folder that holds land/, the game reads
and writes everything in that one folder.
]=] page @ONLY)
file(WRITE ${OUTPUT} "${page}")

# Writes the manual page ruvize.1 from the help the tool prints for every
# command (ruvize help --all): the top-level help becomes the description, each
# command's help a section of its own, kept as the tool lays it out.
# Run as: cmake -DTOOL=... -DVERSION=... -DOUTPUT=... -P this
execute_process(COMMAND ${TOOL} help --all OUTPUT_VARIABLE help RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${TOOL} help --all failed: ${failed}")
endif()

# roff: a backslash is \e, a hyphen \- (so options can be copied and searched
# for), and a line may not begin with a control character.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")

# Each command's help stands under a line [ruvize COMMAND...].
string(REGEX MATCH "^\\[ruvize\\]\n([^\n]*)\n" head "${help}")
set(summary "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^\\[ruvize\\]\n[^\n]*\n" "" help "${help}")
string(FIND "${help}" "\n[ruvize " first)
if(first EQUAL -1)
  message(FATAL_ERROR "${TOOL} help --all lists no command")
endif()
string(SUBSTRING "${help}" 0 ${first} description)
string(SUBSTRING "${help}" ${first} -1 commands)
string(REGEX REPLACE "\n\\[(ruvize [^]\n]*)\\]\n" "\n.fi\n.SS \"\\1\"\n.nf\n" commands
       "${commands}")
string(REGEX REPLACE "^\n\\.fi\n" "" commands "${commands}")

file(WRITE ${OUTPUT} ".TH RUVIZE 1 \"\" \"ruvize ${VERSION}\" \"User Commands\"
.SH NAME
ruvize \\- ${summary}
.SH DESCRIPTION
.nf
${description}
.fi
.SH COMMANDS
${commands}
.fi
.SH EXIT STATUS
0 on success, 1 when the command failed (the reason is on standard error), 2 for
a usage error.
.SH FILES
.TP
.I VUROVARE.INI
the configuration beside the library, or in the directory of \\-\\-config\\-dir
.TP
.I TFELLIPS.TXT
the ellipsoid catalogue
")

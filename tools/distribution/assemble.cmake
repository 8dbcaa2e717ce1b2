# Assembles the distribution tree (cmake -P). Inputs: BIN_DIR, DIST_DIR,
# STAGE_DIR, LZH, INSTALLER, TAVO, STRIP, INSTALL_LAUNCHER, TAVO_LAUNCHER.
# Files are rewritten only when they change, so the tree stays put between builds.

# The files of the program directory that match a mask, as names.
function(bin_files out)
  set(names)
  foreach(mask ${ARGN})
    file(GLOB found LIST_DIRECTORIES false RELATIVE ${BIN_DIR} ${BIN_DIR}/${mask})
    list(APPEND names ${found})
  endforeach()
  list(SORT names)
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# Copies program-directory files into a folder of the staging area.
function(stage folder)
  file(MAKE_DIRECTORY ${STAGE_DIR}/${folder})
  foreach(name ${ARGN})
    file(COPY_FILE ${BIN_DIR}/${name} ${STAGE_DIR}/${folder}/${name} ONLY_IF_DIFFERENT)
  endforeach()
endfunction()

# Packs the entries of a staging folder into an archive of the tree.
function(pack archive folder)
  file(GLOB entries RELATIVE ${STAGE_DIR}/${folder} ${STAGE_DIR}/${folder}/*)
  list(SORT entries)
  get_filename_component(dir ${DIST_DIR}/${archive} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  execute_process(COMMAND ${LZH} ${DIST_DIR}/${archive} ${STAGE_DIR}/${folder} ${entries} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Packing ${archive} failed")
  endif()
endfunction()

function(place source name)
  get_filename_component(dir ${DIST_DIR}/${name} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${source} ${DIST_DIR}/${name} ONLY_IF_DIFFERENT)
endfunction()

# The staging area is built afresh, so a file that went away leaves its archive too.
file(REMOVE_RECURSE ${STAGE_DIR})

# COMP.LZH unpacks into the program directory: messages, help, the EGA/VGA
# driver and the examples.
bin_files(program_files ERROR.MSG TAVO.HLP)
stage(comp ${program_files})
bin_files(egavga EGAVGA.BGI)
stage(comp/TREIBER ${egavga})
bin_files(examples *.SMD)
stage(comp/BEISPIEL ${examples})
pack(COMP.LZH comp)
# The empty output directories travel as directories of the disk (XCOPY /E).
file(MAKE_DIRECTORY ${DIST_DIR}/AUSGABEN ${DIST_DIR}/PASCAL)

bin_files(printers *.PRT)
stage(drucker ${printers})
pack(DRUCKER/DRUCKER.LZH drucker)
bin_files(fonts *.CHR)
stage(fonts ${fonts})
pack(FONTS/FONTS.LZH fonts)
bin_files(languages *.SSD)
stage(sprachen ${languages})
pack(SPRACHEN/SPRACHEN.LZH sprachen)

# Strips a copy of a program; a build without strip keeps the plain copy.
function(strip_copy file how)
  if(STRIP)
    execute_process(COMMAND ${STRIP} ${how} ${file} RESULT_VARIABLE failed)
    if(failed)
      message(WARNING "Stripping ${file} failed; it stays as built")
    endif()
  endif()
endfunction()

# The editor in two builds, each as TAVO.EXE with its launcher, both without
# debugging information: TAVO.LZH keeps the symbol table (for a backtrace),
# TAVO_O.LZH is the one kept small (without it).
foreach(version tavo tavo_o)
  file(MAKE_DIRECTORY ${STAGE_DIR}/${version})
  file(COPY_FILE ${TAVO} ${STAGE_DIR}/${version}/TAVO.EXE)
  file(COPY_FILE ${TAVO_LAUNCHER} ${STAGE_DIR}/${version}/tavo)
endforeach()
strip_copy(${STAGE_DIR}/tavo/TAVO.EXE --strip-debug)
strip_copy(${STAGE_DIR}/tavo_o/TAVO.EXE --strip-all)
pack(TAVO.LZH tavo)
pack(TAVO_O.LZH tavo_o)

# The loose files of the disks: the second disk is recognised by its HERC.BGI.
if(EXISTS ${BIN_DIR}/HERC.BGI)
  place(${BIN_DIR}/HERC.BGI TREIBER/HERC.BGI)
else()
  file(REMOVE ${DIST_DIR}/TREIBER/HERC.BGI)
endif()
if(EXISTS ${BIN_DIR}/READ.ME)
  place(${BIN_DIR}/READ.ME READ.ME)
endif()
file(COPY_FILE ${INSTALLER} ${STAGE_DIR}/INSTALL.EXE)
strip_copy(${STAGE_DIR}/INSTALL.EXE --strip-all)
place(${STAGE_DIR}/INSTALL.EXE INSTALL.EXE)
place(${INSTALL_LAUNCHER} install)

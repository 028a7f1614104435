# Installation layout and the Debian package.
include(GNUInstallDirs)

set(CINDRAL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/cindral)
# Debian's place for the copyright file and the changelog, named after the
# package (the project's name is capitalised).
set(CINDRAL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/cindral)
# Software centres know the program by this name; it must never change.
set(CINDRAL_APPSTREAM_ID com.quorvane.cindral)
set(CINDRAL_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)

set(CINDRAL_PACKAGE_MAINTAINER "Cindral developers <cindral@example.org>" CACHE STRING
    "The Debian package's Maintainer field, \"Name <user@host.domain>\": whoever builds the package to hand it on")
set(CINDRAL_SCREENSHOT_URL "https://cindral.example.org/screenshot.png" CACHE STRING
    "Where software centres fetch the picture of the main window (docs/screenshot.png, published)")
set(CINDRAL_HOMEPAGE_URL "https://cindral.example.org/" CACHE STRING
    "The program's home page, which software centres link to")
if(NOT CINDRAL_PACKAGE_MAINTAINER MATCHES "^[^<>@]+ <[^<>@ ]+@[^<>@ ]+\\.[^<>@ ]+>$")
  message(FATAL_ERROR "CINDRAL_PACKAGE_MAINTAINER must read \"Name <user@host.domain>\", "
                      "not \"${CINDRAL_PACKAGE_MAINTAINER}\"")
endif()

# Installing and packaging take the programs as they were built; they do not
# build every test and benchmark first. Build before installing or packaging.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# Debian wants manual pages and the changelog compressed at the highest level,
# without the file's name and time in the header, so that every build of the
# package holds the same bytes. Done when the build is configured; a change to
# the source configures again.
find_program(CINDRAL_GZIP gzip REQUIRED)
function(cindral_compress source compressed)
  execute_process(COMMAND ${CINDRAL_GZIP} -9 -n -c ${source} OUTPUT_FILE ${compressed} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${source}")
  endif()
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()

# A manual page from docs/, with the project's version filled in.
function(cindral_install_manual_page name)
  configure_file(${CMAKE_SOURCE_DIR}/docs/${name}.1 ${CINDRAL_PACKAGING_DIR}/${name}.1 @ONLY)
  cindral_compress(${CINDRAL_PACKAGING_DIR}/${name}.1 ${CINDRAL_PACKAGING_DIR}/${name}.1.gz)
  install(FILES ${CINDRAL_PACKAGING_DIR}/${name}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# The package's summary and description, shown by apt and by software centres.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Format-preserving encryption of texts and files")
file(READ ${CMAKE_SOURCE_DIR}/packaging/description.txt CPACK_PACKAGE_DESCRIPTION)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/packaging/description.txt)
set(CPACK_PACKAGE_VENDOR "Quorvane")

if(TARGET cindral)
  install(TARGETS cindral RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES packaging/cindral.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  cindral_install_manual_page(cindral)

  # AppStream takes the same description as XML paragraphs, which the blank
  # lines part.
  string(STRIP "${CPACK_PACKAGE_DESCRIPTION}" paragraphs)
  string(REPLACE "&" "&amp;" paragraphs "${paragraphs}")
  string(REPLACE "<" "&lt;" paragraphs "${paragraphs}")
  string(REPLACE ">" "&gt;" paragraphs "${paragraphs}")
  # Each element's translations follow it: packaging/metainfo-translations.txt
  # holds them a line each, as slot, tab, element (summary, p1, p2 ..., caption).
  set(metainfo_translations ${CMAKE_SOURCE_DIR}/packaging/metainfo-translations.txt)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${metainfo_translations})
  file(STRINGS ${metainfo_translations} translated_elements ENCODING UTF-8 REGEX "^[a-z0-9]+\t")
  foreach(slot summary caption)
    set(CINDRAL_METAINFO_${slot} "")
  endforeach()
  foreach(element IN LISTS translated_elements)
    string(REGEX MATCH "^([a-z0-9]+)\t(.*)$" matched "${element}")
    string(APPEND CINDRAL_METAINFO_${CMAKE_MATCH_1} "\n    ${CMAKE_MATCH_2}")
  endforeach()
  # The summary stands at the top level, the caption in its screenshot.
  string(REPLACE "\n    " "\n  " CINDRAL_METAINFO_summary "${CINDRAL_METAINFO_summary}")
  string(REPLACE "\n    " "\n      " CINDRAL_METAINFO_caption "${CINDRAL_METAINFO_caption}")
  string(REGEX REPLACE "\n[ \t]*\n[ \t\n]*" "\n\n" paragraphs "${paragraphs}")
  set(CINDRAL_DESCRIPTION_PARAGRAPHS "")
  set(number 1)
  while(TRUE)
    string(FIND "${paragraphs}" "\n\n" cut)
    if(cut EQUAL -1)
      set(paragraph "${paragraphs}")
    else()
      string(SUBSTRING "${paragraphs}" 0 ${cut} paragraph)
      math(EXPR next "${cut} + 2")
      string(SUBSTRING "${paragraphs}" ${next} -1 paragraphs)
    endif()
    string(APPEND CINDRAL_DESCRIPTION_PARAGRAPHS "    <p>${paragraph}</p>${CINDRAL_METAINFO_p${number}}\n")
    if(cut EQUAL -1)
      break()
    endif()
    math(EXPR number "${number} + 1")
  endwhile()
  configure_file(packaging/cindral.metainfo.xml.in
                 ${CINDRAL_PACKAGING_DIR}/${CINDRAL_APPSTREAM_ID}.metainfo.xml @ONLY)
  install(FILES ${CINDRAL_PACKAGING_DIR}/${CINDRAL_APPSTREAM_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
install(TARGETS cindral-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
cindral_install_manual_page(cindral-cli)

# A stripped install (the package's) also drops the compiler's signature, as
# Debian's own packaging tools do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program cindral cindral-cli)
      set(path \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\")
      if(EXISTS \"\${path}\")
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"\${path}\" COMMAND_ERROR_IS_FATAL ANY)
      endif()
    endforeach()
  endif()")

if(EXISTS ${CMAKE_SOURCE_DIR}/docs/help.html)
  install(FILES docs/help.html DESTINATION ${CINDRAL_DATA_DIR})
endif()
# The help page in the languages it is translated to, chosen like the window's.
file(GLOB CINDRAL_TRANSLATED_HELP CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/help.*.html)
if(CINDRAL_TRANSLATED_HELP)
  install(FILES ${CINDRAL_TRANSLATED_HELP} DESTINATION ${CINDRAL_DATA_DIR})
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/src/gui/main/icons/cindral.svg)
  install(FILES src/gui/main/icons/cindral.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
install(FILES packaging/cindral-cli.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME cindral-cli)

install(FILES packaging/copyright DESTINATION ${CINDRAL_DOC_DIR})
cindral_compress(${CMAKE_SOURCE_DIR}/packaging/changelog ${CINDRAL_PACKAGING_DIR}/changelog.gz)
install(FILES ${CINDRAL_PACKAGING_DIR}/changelog.gz DESTINATION ${CINDRAL_DOC_DIR})

set(CPACK_PACKAGE_NAME cindral)
set(CPACK_PACKAGE_CONTACT "${CINDRAL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The programs are built with debugging information; the package ships them without.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The shared libraries the programs link (Qt 6 widgets, gui, core, SQLite) come
# from dpkg-shlibdeps. Plugins are loaded at run time, so dpkg-shlibdeps cannot
# see them: the SVG plugins that draw the icons are in qt6-svg-plugins on
# Debian 13 and in libqt6svg6 on Debian 12, and qt6-qpa-plugins holds the
# platform plugins beyond the xcb and offscreen ones that libqt6gui6 brings.
# Debian 13 has a libqt6svg6 too, without the plugins: only the earlier one
# may stand in for qt6-svg-plugins.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-svg-plugins | libqt6svg6 (<< 6.5)")
# Qt's own translations of the standard buttons and file dialogs, which the
# window loads with its own when the user's language has them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)

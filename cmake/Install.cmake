# Installation layout and the Debian package.
include(GNUInstallDirs)

set(CINDRAL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/cindral)

# Installing and packaging take the programs as they were built; they do not
# build every test and benchmark first. Build before installing or packaging.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

if(TARGET cindral)
  install(TARGETS cindral RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES packaging/cindral.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
install(TARGETS cindral-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(EXISTS ${CMAKE_SOURCE_DIR}/docs/help.html)
  install(FILES docs/help.html DESTINATION ${CINDRAL_DATA_DIR})
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/src/gui/main/icons/cindral.svg)
  install(FILES src/gui/main/icons/cindral.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/docs/cindral-cli.1)
  install(FILES docs/cindral-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/packaging/cindral-cli.bash-completion)
  install(FILES packaging/cindral-cli.bash-completion
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME cindral-cli)
endif()

set(CPACK_PACKAGE_NAME cindral)
set(CPACK_PACKAGE_VENDOR "Quorvane")
set(CPACK_PACKAGE_CONTACT "Cindral developers <cindral@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Format-preserving encryption of texts and files")
set(CPACK_PACKAGE_DESCRIPTION
    "Cindral encrypts texts and files with keys kept under nicknames. Only the bytes of the chosen character set change, each into a byte of the same set, so the ciphertext keeps the length of the plain data and stays printable with the default text set.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The programs are built with debugging information; the package ships them without.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The shared libraries the programs link (Qt 6 widgets, gui, core, SQLite) come
# from dpkg-shlibdeps. Plugins are loaded at run time, so dpkg-shlibdeps cannot
# see them: libqt6svg6 holds the SVG plugins that draw the icons, and
# qt6-qpa-plugins the platform plugins beyond the xcb and offscreen ones that
# libqt6gui6 brings.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
include(CPack)

# The window's translations: translations/cindral_<language>.ts, kept in the
# repository, compiled to .qm when the program is built and carried in the
# program's resources under :/translations. lupdate and lrelease are called
# directly, which behaves the same on every Qt 6 Debian ships.
#
# `cmake --build build --target update_translations` refreshes the .ts files
# from the sources (texts marked with tr(), QT_TRANSLATE_NOOP and the core's
# CINDRAL_MESSAGE); the normal build never rewrites them.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(CINDRAL_LANGUAGES de fr es it nl pt_BR)
set(CINDRAL_TS_DIR ${CMAKE_SOURCE_DIR}/translations)
set(CINDRAL_QM_DIR ${CMAKE_BINARY_DIR}/translations)

function(cindral_add_translations target)
  set(ts_files)
  set(qm_files)
  foreach(language IN LISTS CINDRAL_LANGUAGES)
    set(ts ${CINDRAL_TS_DIR}/cindral_${language}.ts)
    set(qm ${CINDRAL_QM_DIR}/cindral_${language}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CINDRAL_QM_DIR}
      COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      VERBATIM)
    list(APPEND ts_files ${ts})
    list(APPEND qm_files ${qm})
  endforeach()
  qt_add_resources(${target} cindral_translations
    PREFIX /translations
    BASE ${CINDRAL_QM_DIR}
    FILES ${qm_files})

  # The window's texts live in src/gui; the messages it shows from the core
  # are in src/core. Entries whose text left the sources are dropped.
  add_custom_target(update_translations
    COMMAND Qt6::lupdate -silent -locations relative -no-obsolete
            -tr-function-alias QT_TRANSLATE_NOOP+=CINDRAL_MESSAGE
            -extensions cpp,h
            ${CMAKE_SOURCE_DIR}/src/gui ${CMAKE_SOURCE_DIR}/src/core
            -ts ${ts_files}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    VERBATIM)
endfunction()

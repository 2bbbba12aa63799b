# The program's texts in other languages: translations/taskwick_<language>.ts, kept up to date
# from the sources by lupdate (target update_translations) and compiled by lrelease into .qm
# files that are built into the program (docs/translations.md).
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# Every language the program ships.
set(TASKWICK_LANGUAGES de fr es it pt_BR nl pl ru ja zh_CN)
# The languages whose every text is translated: the completeness test checks these. A language
# joins this list once its translation is done.
set(TASKWICK_COMPLETE_LANGUAGES de fr es it pt_BR nl pl ru ja zh_CN)

set(TASKWICK_TS_FILES)
foreach(language IN LISTS TASKWICK_LANGUAGES)
  list(APPEND TASKWICK_TS_FILES "${PROJECT_SOURCE_DIR}/translations/taskwick_${language}.ts")
endforeach()

# taskwick_add_translations(<target>): lupdate reads every source of the program; the .qm
# files go into <target> as resources under :/i18n.
function(taskwick_add_translations target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h")
  qt_add_translations(${target}
    TS_FILES ${TASKWICK_TS_FILES}
    SOURCES ${sources}
    INCLUDE_DIRECTORIES "${PROJECT_SOURCE_DIR}/src"
    RESOURCE_PREFIX "/i18n"
    # No line numbers: a .ts file changes only when a text does, so that edits to the code
    # do not touch ten files, and two people refreshing them do not collide.
    LUPDATE_OPTIONS -locations none -no-obsolete
    LRELEASE_OPTIONS -silent)
endfunction()

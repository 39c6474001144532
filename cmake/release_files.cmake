# The files that name the release: the manual pages and the AppStream
# metainfo take the version from project(), and the date from the newest
# entry of packaging/changelog, which a release adds. The test
# package.one_version checks that the changelog's newest entry and the
# metainfo's newest release name that version.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog signatures REGEX "^ -- ")
list(GET signatures 0 newest)
if(NOT newest MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog: the newest entry has no date: ${newest}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(month_names January February March April May June July August September October November December)
list(FIND months ${CMAKE_MATCH_2} month)
list(GET month_names ${month} month_name)
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${month}" digits)
if(digits EQUAL 1)
  set(month 0${month})
endif()
if(day LESS 10)
  set(day 0${day})
endif()
# As the manual pages' header and the metainfo's release want them.
set(ZEFFIK_RELEASE_MONTH "${month_name} ${year}")
set(ZEFFIK_RELEASE_DATE "${year}-${month}-${day}")

set(ZEFFIK_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
set(ZEFFIK_MANUAL_PAGES zeffik3d.6 zeffik-replay.6)
foreach(page ${ZEFFIK_MANUAL_PAGES})
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${page}.in ${ZEFFIK_PACKAGING_DIR}/${page} @ONLY)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/${ZEFFIK_APP_ID}.metainfo.xml.in
               ${ZEFFIK_PACKAGING_DIR}/${ZEFFIK_APP_ID}.metainfo.xml @ONLY)

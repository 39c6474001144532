# The files that name the release: the manual pages and the AppStream
# metainfo take the version from project(), and the date from the newest
# entry of packaging/changelog, which a release adds. The test
# package.one_version checks that the changelog's newest entry and the
# metainfo's newest release name that version.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog signatures REGEX "^ -- ")
list(GET signatures 0 newest)
if(NOT newest MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) \\+0000$")
  message(FATAL_ERROR "packaging/changelog: the newest entry has no date in UTC (+0000): ${newest}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(time_of_day "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(month_names January February March April May June July August September October November December)
list(FIND months ${CMAKE_MATCH_2} month)
list(GET month_names ${month} month_name)
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
# The entry's time in seconds since 1970 (the days from the civil date, with
# March first in the year so that February's length comes last): the
# package's file times when SOURCE_DATE_EPOCH is not given
# (cmake/debian_package.cmake), as Debian takes it from its changelog.
set(shifted_year ${year})
if(month LESS_EQUAL 2)
  math(EXPR shifted_year "${year} - 1")
endif()
math(EXPR day_of_year "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
math(EXPR days "${shifted_year} * 365 + ${shifted_year} / 4 - ${shifted_year} / 100 + ${shifted_year} / 400 + ${day_of_year} - 719468")
math(EXPR ZEFFIK_RELEASE_EPOCH "${days} * 86400 + ${time_of_day}")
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

# The Debian package, made by CPack from the install rules: cpack --config <build>/CPackConfig.cmake -G DEB
if(NOT TARGET krzywnik OR WIN32)
  return()
endif()

set(KRZYWNIK_DEBIAN ${CMAKE_CURRENT_LIST_DIR}/../resources/debian)
cmake_path(NORMAL_PATH KRZYWNIK_DEBIAN)
set(KRZYWNIK_DOC ${CMAKE_INSTALL_DATADIR}/doc/krzywnik)

# What Debian asks of every package's documentation: the machine-readable copyright and the
# package's changelog, compressed as dpkg would (gzip -9n: no name, no time stamp).
set(changelog_gz ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/debian
  COMMAND sh -c "gzip -9n -c '${KRZYWNIK_DEBIAN}/changelog' > '${changelog_gz}'"
  DEPENDS ${KRZYWNIK_DEBIAN}/changelog
  VERBATIM)
add_custom_target(krzywnik_debian_docs ALL DEPENDS ${changelog_gz})
install(FILES ${KRZYWNIK_DEBIAN}/copyright ${changelog_gz} DESTINATION ${KRZYWNIK_DOC})
install(FILES ${KRZYWNIK_DEBIAN}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME krzywnik)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME krzywnik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zespół Krzywnika")
set(CPACK_PACKAGE_CONTACT "Zespół Krzywnika <krzywnik@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graph of a polynomial of degree 0 to 7")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.org/krzywnik")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The first Debian revision of the upstream version: a package of its own, not a native one.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# The package is for the processor the program is built for: a cross build's, or the machine's own.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
  set(KRZYWNIK_DEB_ARCHITECTURE arm64)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  set(KRZYWNIK_DEB_ARCHITECTURE amd64)
else()
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE KRZYWNIK_DEB_ARCHITECTURE
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
set(CPACK_PACKAGE_FILE_NAME "krzywnik_${PROJECT_VERSION}-1_${KRZYWNIK_DEB_ARCHITECTURE}")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${KRZYWNIK_DEB_ARCHITECTURE})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries: the fonts the windows name, and Qt's platform plugins, which Qt's own
# packages only recommend but without which no window opens.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins")
# Qt's texts (context menus, standard buttons) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack indents these lines and marks the empty one as a paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Krzywnik is a small desktop program with a Polish interface that draws the
graph of a polynomial of degree 0 to 7: set the degree, type the
coefficients, give the interval and the accuracy, and the curve appears in a
chart window that zooms and scrolls with the mouse and the keyboard.

Every product and sum is rounded as in the 80-bit extended format, and the
results are the same, bit for bit, on every processor.")
include(CPack)

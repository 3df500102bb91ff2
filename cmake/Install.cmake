# Installing Veluma like any desktop program, and its Debian package.
#
#   cmake --install build --prefix ~/.local      (no root needed)
#   cmake --build build --target deb              -> build/veluma_<version>_<arch>.deb
#
# Layout under the prefix:
#   bin/veluma
#   share/veluma/veluma.db                 the pristine database (copied into the
#                                          user's data folder on the first start)
#   share/applications/<id>.desktop        the menu entry
#   share/icons/hicolor/<n>x<n>/apps/<id>.png
#   share/metainfo/<id>.metainfo.xml       AppStream data for software centres
#   share/man/man1/veluma.1.gz             the man page, and in Portuguese:
#   share/man/pt_BR/man1/veluma.1.gz
#   share/doc/veluma/copyright, changelog.gz, SOURCES.md.gz
#   share/doc/veluma/README.md.gz           the README's part for the program's users
include(GNUInstallDirs)

set(VELUMA_APP_ID com.example.Veluma)
# Debian packages of the fonts the program draws its texts with. Keep in step
# with the fonts in scripts/setup.sh.
set(VELUMA_FONT_PACKAGES fonts-dejavu-core fonts-liberation2 fonts-league-spartan)
set(VELUMA_ICON_SIZES 16 22 24 32 48 64 128 256)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(dist ${CMAKE_SOURCE_DIR}/dist)
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/veluma)

set(gz_dir ${CMAKE_BINARY_DIR}/dist)

# The README's part for the program's users: its blocks between the lines
# "<!-- user part -->" and "<!-- end of user part -->", one after the other.
find_program(VELUMA_AWK awk REQUIRED)
add_custom_command(
    OUTPUT ${gz_dir}/README.md
    COMMAND ${CMAKE_COMMAND} -E make_directory ${gz_dir}
    COMMAND ${VELUMA_AWK} -v out=${gz_dir}/README.md -f ${CMAKE_SOURCE_DIR}/cmake/user_readme.awk
            ${CMAKE_SOURCE_DIR}/README.md
    DEPENDS ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/cmake/user_readme.awk
    COMMENT "The README's user part"
    VERBATIM)

# The man pages, the changelog, the README and the data's sources go in compressed, as Debian's policy
# wants them (gzip -9 -n: best compression, no name or time stamp, the same bytes
# every build). Each is given as its source and its name under gz_dir.
find_program(VELUMA_GZIP gzip REQUIRED)
set(gz_files)
foreach(pair "${dist}/veluma.1|veluma.1" "${dist}/pt_BR/veluma.1|pt_BR/veluma.1" "${dist}/changelog|changelog"
             "${gz_dir}/README.md|doc/README.md" "${CMAKE_SOURCE_DIR}/data/SOURCES.md|doc/SOURCES.md")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 name)
  get_filename_component(folder ${gz_dir}/${name} DIRECTORY)
  add_custom_command(
      OUTPUT ${gz_dir}/${name}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${gz_dir}/${name}
      COMMAND ${VELUMA_GZIP} -9nf ${gz_dir}/${name}
      DEPENDS ${source}
      COMMENT "Compressing ${name}"
      VERBATIM)
  list(APPEND gz_files ${gz_dir}/${name}.gz)
endforeach()
add_custom_target(veluma_dist_files ALL DEPENDS ${gz_files})

install(TARGETS veluma RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VELUMA_PRISTINE_DB} DESTINATION ${CMAKE_INSTALL_DATADIR}/veluma)
install(FILES ${dist}/${VELUMA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dist}/${VELUMA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${VELUMA_ICON_SIZES})
  install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/veluma_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VELUMA_APP_ID}.png)
endforeach()
install(FILES ${gz_dir}/veluma.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${gz_dir}/pt_BR/veluma.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/pt_BR/man1)
# With where every figure of the database comes from.
install(FILES ${dist}/copyright ${gz_dir}/changelog.gz ${gz_dir}/doc/README.md.gz ${gz_dir}/doc/SOURCES.md.gz
        DESTINATION ${docdir})

# The Debian package.
string(REPLACE ";" ", " font_depends "${VELUMA_FONT_PACKAGES}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veluma)
set(CPACK_PACKAGE_VENDOR "Veluma")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "map of Brazil's federative units with their figures")
set(CPACK_PACKAGE_DESCRIPTION
    "Veluma shows Brazil's 27 federative units on a full-screen map. Pointing at a\n\
unit shows its capital, its governor and the mayor of its capital with their\n\
parties, and three bars with its share of the national population, area and\n\
PIB (IBGE figures). Regions are picked from a legend, and in sum mode units\n\
and regions add up. The interface is in Brazilian Portuguese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Veluma developers <veluma@example.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.example.com/veluma")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's Portuguese texts for its dialogs; its Wayland platform for a Wayland
# desktop (without it the program runs through XWayland).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${font_depends}, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_SOURCE_GENERATOR "")
include(CPack)

# Packaging builds only what goes into the package, not the tests and benchmarks:
# `cmake --build build --target deb` builds those targets, then runs cpack, which
# then skips its build of everything.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
add_custom_target(deb
    COMMAND ${CMAKE_CPACK_COMMAND} --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake -B ${CMAKE_BINARY_DIR}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    COMMENT "Debian package"
    VERBATIM)
add_dependencies(deb veluma veluma_pristine_db veluma_dist_files)

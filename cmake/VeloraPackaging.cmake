# A Debian package of the installed files: cpack -G DEB in the build directory.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Velora authors")
set(CPACK_PACKAGE_CONTACT "Velora <velora@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive periodic table for chemistry lessons")
set(CPACK_PACKAGE_DESCRIPTION
  "Velora shows the 109 elements from hydrogen to meitnerium as clickable cells,
with their Czech, Latin, English and German names, relative atomic masses,
electron configurations and oxidation numbers. It computes the relative
molecular mass of formulas, colours the table by properties and has two
tests of the table. The user interface is in Czech.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://velora.example.org/")
# The libraries the program links come from dpkg-shlibdeps. What it loads at
# run time ships with them on Debian 12: the X11 platform plugin in libqt6gui6,
# the SVG image and icon plugins in libqt6svg6. Only the fonts its faces
# resolve to are named here. Qt's own Czech translations make the font and
# colour choosers speak Czech.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, hicolor-icon-theme")
include(CPack)

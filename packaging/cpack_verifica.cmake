# Read by cpack before it makes a package. A Debian package without its
# dependencies would install where it cannot run, so the tool that computes
# them (dpkg-shlibdeps, from dpkg-dev) must be there.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(VERUM_SHLIBDEPS dpkg-shlibdeps)
  if(NOT VERUM_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps not found: install dpkg-dev, which computes "
                        "the package's dependencies")
  endif()
endif()

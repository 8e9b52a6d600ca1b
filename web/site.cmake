# Assembles the site: the page, its scripts, the terminal widget from
# node_modules and the service worker, named after a digest of every file of
# the site so that a new version replaces the cached one.
#   cmake -DWEB=web -DSITE=build-web/site -DVERSAO=1.0.0 -P web/site.cmake
# The programs' .js and .wasm are already in SITE (the build puts them there).
file(MAKE_DIRECTORY ${SITE})
set(paginas index.html pagina.mjs verum.mjs)
foreach(arquivo ${paginas})
  configure_file(${WEB}/${arquivo} ${SITE}/${arquivo} COPYONLY)
endforeach()
# The widget without its source map: nothing would fetch it but a debugger.
file(READ ${WEB}/node_modules/@xterm/xterm/lib/xterm.mjs widget)
string(REGEX REPLACE "\n//# sourceMappingURL=[^\n]*\n?$" "\n" widget "${widget}")
file(WRITE ${SITE}/xterm.mjs "${widget}")
configure_file(${WEB}/node_modules/@xterm/xterm/css/xterm.css ${SITE}/xterm.css COPYONLY)

set(arquivos ${paginas} xterm.mjs xterm.css)
foreach(programa verum4 verum4l verum1 verumb)
  list(APPEND arquivos ${programa}.js ${programa}.wasm)
endforeach()
set(resumos "")
set(lista "'./'")
foreach(arquivo ${arquivos})
  if(NOT EXISTS ${SITE}/${arquivo})
    message(FATAL_ERROR "${SITE}/${arquivo} is missing")
  endif()
  file(SHA256 ${SITE}/${arquivo} resumo)
  string(APPEND resumos "${arquivo} ${resumo}\n")
  string(APPEND lista ", '${arquivo}'")
endforeach()
string(SHA256 resumo "${resumos}")
string(SUBSTRING ${resumo} 0 16 resumo)
set(CACHE_VERSAO "${VERSAO}-${resumo}")
set(ARQUIVOS "${lista}")
configure_file(${WEB}/sw.js ${SITE}/sw.js @ONLY)

# cmake -DSITE=... -DTEMPLATE=sw.js -P StampWorker.cmake: writes SITE/sw.js with the build's stamp,
# a hash of every file the worker caches, so a changed file makes a new worker and cache.
set(hashes "")
foreach(f index.html page.js boyanimal.js boyanimal.wasm boyanimal.data manifest.webmanifest icon-192.png icon-512.png
    icon-maskable-512.png)
  file(SHA256 "${SITE}/${f}" h)
  string(APPEND hashes "${h}")
endforeach()
string(SHA256 stamp "${hashes}")
string(SUBSTRING "${stamp}" 0 16 stamp)
file(READ "${TEMPLATE}" worker)
string(REPLACE "@BUILD_STAMP@" "${stamp}" worker "${worker}")
file(WRITE "${SITE}/sw.js.new" "${worker}")
file(COPY_FILE "${SITE}/sw.js.new" "${SITE}/sw.js" ONLY_IF_DIFFERENT)
file(REMOVE "${SITE}/sw.js.new")

# Warnings for our own code, sanitizers for whole lanes, the static runtime on Windows.

add_library(zeq_warnings INTERFACE)
target_compile_options(zeq_warnings INTERFACE -Wall -Wextra -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports overlapping copies inside std::string concatenation at -O3 that cannot happen.
  target_compile_options(zeq_warnings INTERFACE -Wno-restrict)
endif()

if(ZEQ_SANITIZE)
  add_compile_options(-fsanitize=${ZEQ_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${ZEQ_SANITIZE})
endif()

if(WIN32)
  # No runtime DLLs beside the plug-in: libgcc, libstdc++ and winpthread go in statically.
  add_link_options(-static -static-libgcc -static-libstdc++)
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
endif()

if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND CMAKE_SYSTEM_PROCESSOR MATCHES "i686|x86")
  add_compile_options(-msse2 -mfpmath=sse)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# -Wrestrict misfires inside std::string in g++ 12.
add_compile_options(-g1 -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)

if(KEYHOLE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Adds every source under the given folders to a target. The engine does the heavy work and is optimised most;
# tests only have to build fast.
function(keyhole_sources target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "OPTIMIZE" "FOLDERS;PRECOMPILE")
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    if(KEYHOLE_SANITIZE AND ARG_OPTIMIZE GREATER 1)
        set(ARG_OPTIMIZE 1)
    endif()
    target_compile_options(${target} PRIVATE -O${ARG_OPTIMIZE})
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
        <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARG_PRECOMPILE})
endfunction()

# Run as a script: writes OUTPUT, the source file that holds every file below ASSETS and defines qv::findAsset.

file(GLOB_RECURSE names RELATIVE ${ASSETS} ${ASSETS}/*)
foreach(name IN LISTS names)
  file(READ ${ASSETS}/${name} bytes HEX)
  string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
  string(APPEND entries "    {\"${name}\"sv, \"${bytes}\"sv},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"client/Assets.h\"

#include <utility>

using namespace std::string_view_literals;

std::string_view qv::findAsset(std::string_view path) {
  static constexpr std::pair<std::string_view, std::string_view> assets[] = {
${entries}  };
  for (const auto& [name, content] : assets) {
    if (name == path) return content;
  }
  return {};
}
")

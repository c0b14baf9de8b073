# wc_standard_theme(<target>): the game's built-in colour theme, the one for a level that names
# none, made from assets/Themes/Standard.json when the project is configured, so that the two
# cannot differ. Writes WordConnect/Runtime/Scripts/StandardColorTheme.inc (one assignment a
# colour, as 8-bit channels) into the target's include root among its headers, so call it after
# wc_library; editing the asset configures again. A colour that is not "#RRGGBB" or "#RRGGBBAA"
# stops the configuration.
function(wc_standard_theme target)
  set(asset ${PROJECT_SOURCE_DIR}/assets/Themes/Standard.json)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${asset})
  file(READ ${asset} json)
  string(JSON members LENGTH "${json}")
  math(EXPR last "${members} - 1")
  set(assignments "")
  foreach(index RANGE ${last})
    string(JSON member MEMBER "${json}" ${index})
    if(member STREQUAL "Name")
      continue()
    endif()
    string(JSON colour GET "${json}" ${member})
    _wc_colour_channels(channels "${colour}" "${asset}: ${member}")
    string(APPEND assignments "theme.${member} = FromBytes(${channels});\n")
  endforeach()
  file(CONFIGURE OUTPUT ${WORDCONNECT_INCLUDE_ROOT}/${target}/WordConnect/Runtime/Scripts/StandardColorTheme.inc
       CONTENT "// Made from assets/Themes/Standard.json by cmake/StandardTheme.cmake: change the asset.\n${assignments}"
       @ONLY)
endfunction()

# _wc_colour_channels(<out-var> <"#RRGGBB[AA]"> <where>): "R, G, B, A" in 0..255, A 255 when absent.
function(_wc_colour_channels out colour where)
  if(NOT colour MATCHES "^#([0-9A-Fa-f][0-9A-Fa-f])([0-9A-Fa-f][0-9A-Fa-f])([0-9A-Fa-f][0-9A-Fa-f])([0-9A-Fa-f][0-9A-Fa-f])?$")
    message(FATAL_ERROR "${where}: '${colour}' is not a colour (#RRGGBB or #RRGGBBAA)")
  endif()
  set(hex ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
  if(NOT CMAKE_MATCH_4)
    list(APPEND hex FF)
  endif()
  set(channels "")
  foreach(pair ${hex})
    math(EXPR value "0x${pair}")
    list(APPEND channels ${value})
  endforeach()
  list(JOIN channels ", " joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()

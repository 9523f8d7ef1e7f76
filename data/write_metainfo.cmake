# Run when building: takes the store's pictures out of those delovar-screenshots
# rendered into RENDERED, copies them into SCREENSHOTS under their own names,
# and writes METAINFO from TEMPLATE with a <screenshot> for each, its address
# under URL and its size read from the picture itself.

set(DELOVAR_SCREENSHOTS "")

function(xml_text out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A PNG's width and height are the two big-endian 32-bit numbers after its
# signature and the header chunk's length and type.
function(png_size file width height)
  file(READ "${file}" header OFFSET 16 LIMIT 8 HEX)
  string(LENGTH "${header}" length)
  if(NOT length EQUAL 16)
    message(FATAL_ERROR "${file} is no PNG picture")
  endif()
  string(SUBSTRING "${header}" 0 8 w)
  string(SUBSTRING "${header}" 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  set(${width} ${w} PARENT_SCOPE)
  set(${height} ${h} PARENT_SCOPE)
endfunction()

function(store_screenshot name picture caption caption_ru)
  set(file "${SCREENSHOTS}/${name}.png")
  file(COPY_FILE "${RENDERED}/${picture}.png" "${file}")
  png_size("${file}" width height)
  xml_text(caption "${caption}")
  xml_text(caption_ru "${caption_ru}")
  if(DELOVAR_SCREENSHOTS STREQUAL "")
    set(type " type=\"default\"")
  else()
    set(type "")
  endif()
  string(APPEND DELOVAR_SCREENSHOTS "
    <screenshot${type}>
      <caption>${caption}</caption>
      <caption xml:lang=\"ru\">${caption_ru}</caption>
      <image type=\"source\" width=\"${width}\" height=\"${height}\">${URL}/${name}.png</image>
    </screenshot>")
  set(DELOVAR_SCREENSHOTS "${DELOVAR_SCREENSHOTS}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${SCREENSHOTS}")
file(MAKE_DIRECTORY "${SCREENSHOTS}")
include("${CMAKE_CURRENT_LIST_DIR}/screenshots.cmake")
configure_file("${TEMPLATE}" "${METAINFO}" @ONLY)

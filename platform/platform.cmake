# The platform layer: the small set of drawing pieces over Qt Widgets that the board control is
# built on (a windowless control with its own backing image, canvas, pen, font, bitmap, image list).
add_library(brenvik_platform STATIC
  ${CMAKE_CURRENT_LIST_DIR}/color.h
  ${CMAKE_CURRENT_LIST_DIR}/pen.h
  ${CMAKE_CURRENT_LIST_DIR}/font.h
  ${CMAKE_CURRENT_LIST_DIR}/font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bitmap.h
  ${CMAKE_CURRENT_LIST_DIR}/bitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/canvas.h
  ${CMAKE_CURRENT_LIST_DIR}/canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_list.h
  ${CMAKE_CURRENT_LIST_DIR}/image_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphic_control.h
  ${CMAKE_CURRENT_LIST_DIR}/graphic_control.cpp
  # Mouse handlers, the drag machinery and the drag-image overlay.
  ${CMAKE_CURRENT_LIST_DIR}/cursor.h
  ${CMAKE_CURRENT_LIST_DIR}/drag_control.h
  ${CMAKE_CURRENT_LIST_DIR}/drag_control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drag_image.h
  ${CMAKE_CURRENT_LIST_DIR}/drag_image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tick_count.h
  ${CMAKE_CURRENT_LIST_DIR}/tick_count.cpp
  ${CMAKE_CURRENT_LIST_DIR}/accessible_cell.h
  ${CMAKE_CURRENT_LIST_DIR}/time_source.h
  ${CMAKE_CURRENT_LIST_DIR}/time_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_call.h
  ${CMAKE_CURRENT_LIST_DIR}/ui_call.cpp
  ${CMAKE_CURRENT_LIST_DIR}/thread_handover.h
)
target_include_directories(brenvik_platform PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(brenvik_platform PUBLIC Qt6::Widgets)

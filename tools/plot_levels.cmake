# plot_levels: draws docs/levels.png from the ladder's match summaries (scripts/ladder runs it).
# A Qt Gui program of its own; brenvik-match itself stays free of Qt.
add_executable(plot_levels ${CMAKE_CURRENT_LIST_DIR}/plot_levels.cpp)
target_include_directories(plot_levels PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(plot_levels PRIVATE Qt6::Gui)

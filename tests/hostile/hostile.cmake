# The generator of broken and hostile discs, shared by the window test, the benchmark and
# the fuzzer's seed corpus (each of which may be built without the others).
if(NOT TARGET bitrama_hostile)
    add_library(bitrama_hostile STATIC
        ${CMAKE_SOURCE_DIR}/tests/hostile/hostile_discs.h ${CMAKE_SOURCE_DIR}/tests/hostile/hostile_discs.cpp)
    target_include_directories(bitrama_hostile PUBLIC ${CMAKE_SOURCE_DIR}/tests/hostile)
    target_link_libraries(bitrama_hostile PUBLIC Qt6::Gui)

    # Writes every hostile disc (or the named ones) into a folder of its own below OUT.
    add_executable(bitrama-hostile-discs ${CMAKE_SOURCE_DIR}/tests/hostile/main.cpp)
    target_link_libraries(bitrama-hostile-discs PRIVATE bitrama_hostile)
endif()

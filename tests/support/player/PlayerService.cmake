# One player service for the whole render suite: a ctest fixture starts it before the first render
# test and stops it after the last, and the harness client of every render test sends its batches
# there (BRV_PLAYER_SERVICE names the socket). Run alone, a test program starts a player of its own.
find_program(BRV_NODE node)
set(brv_player_socket ${CMAKE_BINARY_DIR}/player-service/player.sock)
string(LENGTH "${brv_player_socket}" brv_socket_length)
if(brv_socket_length GREATER 100)
    # Unix socket paths are short; a deep build folder gets one below the temporary folder.
    string(MD5 brv_build_hash "${CMAKE_BINARY_DIR}")
    string(SUBSTRING "${brv_build_hash}" 0 12 brv_build_hash)
    set(brv_player_socket /tmp/brv-player-$ENV{USER}-${brv_build_hash}/player.sock)
endif()
set(brv_player_script ${CMAKE_CURRENT_LIST_DIR}/service.mjs)
if(NOT BRV_NODE)
    set(BRV_NODE node)
endif()
add_test(NAME player_service_start
         COMMAND ${BRV_NODE} ${brv_player_script} start ${brv_player_socket}
                 ${CMAKE_BINARY_DIR}/player-service/service.log)
add_test(NAME player_service_stop COMMAND ${BRV_NODE} ${brv_player_script} stop ${brv_player_socket})
set_tests_properties(player_service_start PROPERTIES LABELS render FIXTURES_SETUP player_service)
set_tests_properties(player_service_stop PROPERTIES LABELS render FIXTURES_CLEANUP player_service)
set(BRV_PLAYER_SERVICE_PROPERTIES
    FIXTURES_REQUIRED player_service ENVIRONMENT BRV_PLAYER_SERVICE=${brv_player_socket})

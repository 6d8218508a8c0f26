# The executables use mimalloc when it is installed. A movie is held as many small objects (one
# per tag, shape record, style and action), and glibc's allocator is slow to make and free them
# by the ten thousand; mimalloc roughly halves the time of reading and writing a large movie.
# Sanitizer and fuzzing builds keep the sanitizers' own allocator. FastAllocatorOptions.cpp
# sets how long freed memory is kept for reuse; FastAllocatorNew.cpp makes a failed allocation
# throw std::bad_alloc instead of ending the program.
find_package(mimalloc CONFIG QUIET)

function(brv_use_fast_allocator target)
    if(mimalloc_FOUND AND NOT BRV_SANITIZE AND NOT BRV_FUZZ)
        target_link_libraries(${target} PRIVATE mimalloc)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/FastAllocatorOptions.cpp
                                         ${PROJECT_SOURCE_DIR}/cmake/FastAllocatorNew.cpp)
    endif()
endfunction()

# The date of this version's release, for the AppStream metadata: the date of the commit the build comes from,
# so every change moves it and it never goes stale. CMake configures again whenever HEAD moves (a commit, a
# checkout, a rebase). Outside a git checkout (a source tarball) it is the day of configuring, which
# SOURCE_DATE_EPOCH pins for a reproducible build.
function(blobsiege_release_date out)
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} log -1 --format=%cs
                    OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} rev-parse --absolute-git-dir
                    OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # The reflog of HEAD changes with every move of HEAD, in a worktree too.
    if(git_dir AND EXISTS ${git_dir}/logs/HEAD)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
    elseif(git_dir AND EXISTS ${git_dir}/HEAD)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/HEAD)
    endif()
  endif()
  if(NOT GIT_FOUND OR failed OR NOT date MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
    string(TIMESTAMP date "%Y-%m-%d" UTC)
  endif()
  set(${out} ${date} PARENT_SCOPE)
endfunction()

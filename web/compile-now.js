//# allFunctionsCalledOnLoad
// Put before the program's script: the browser compiles all of it while the page loads, so
// that the press of Play finds nothing of the script left to compile.

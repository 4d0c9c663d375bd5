target_sources(vexacore PRIVATE
  src/shell/Application.h src/shell/Application.cpp
  src/shell/FVEXAAbout.h src/shell/FVEXAAbout.cpp
  src/shell/FVEXAStartup.h src/shell/FVEXAStartup.cpp
  src/shell/Forms.h src/shell/Forms.cpp
  src/shell/MessageBox.h src/shell/MessageBox.cpp
  src/shell/ProductPanel.h src/shell/ProductPanel.cpp
  src/shell/ProgramFonts.h src/shell/ProgramFonts.cpp
  src/shell/ProgramStyle.h src/shell/ProgramStyle.cpp
  src/shell/SessionClient.h
  src/shell/ShowPainted.h
  src/shell/StartupWarmUp.h src/shell/StartupWarmUp.cpp
  src/shell/TickCount.h src/shell/TickCount.cpp
  src/shell/Trace.h src/shell/Trace.cpp
)

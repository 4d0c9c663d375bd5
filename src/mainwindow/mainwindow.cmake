target_sources(vexacore PRIVATE
  src/mainwindow/Accessibility.h src/mainwindow/Accessibility.cpp
  src/mainwindow/ActionBarViews.h src/mainwindow/ActionBarViews.cpp
  src/mainwindow/AlignLayout.h src/mainwindow/AlignLayout.cpp
  src/mainwindow/CHILDWIN.h src/mainwindow/CHILDWIN.cpp
  src/mainwindow/CoolBar.h src/mainwindow/CoolBar.cpp
  src/mainwindow/CustomizeDlg.h src/mainwindow/CustomizeDlg.cpp
  src/mainwindow/Memo.h src/mainwindow/Memo.cpp
  src/mainwindow/TextBuffer.h src/mainwindow/TextBuffer.cpp
  src/mainwindow/FVEXAMain.h src/mainwindow/FVEXAMain.cpp
  src/mainwindow/FormPosition.h src/mainwindow/FormPosition.cpp
  src/mainwindow/MDIArrange.h src/mainwindow/MDIArrange.cpp
  src/mainwindow/MDIClient.h src/mainwindow/MDIClient.cpp
  src/mainwindow/MenuKeyCues.h src/mainwindow/MenuKeyCues.cpp
  src/mainwindow/Panel.h src/mainwindow/Panel.cpp
  src/mainwindow/ProgramStyle.h src/mainwindow/ProgramStyle.cpp
  src/mainwindow/Splitter.h src/mainwindow/Splitter.cpp
  src/mainwindow/FVEXAMainHandlers.cpp
)
target_sources(vexacore PRIVATE
  src/mainwindow/ChecklistPanel.h src/mainwindow/ChecklistPanel.cpp
  src/mainwindow/DialogPanel.h src/mainwindow/DialogPanel.cpp
)

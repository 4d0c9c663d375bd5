target_sources(vexacore PRIVATE
  src/mainwindow/Accessibility.h src/mainwindow/Accessibility.cpp
  src/mainwindow/ActionBarViews.h src/mainwindow/ActionBarViews.cpp
  src/mainwindow/CHILDWIN.h src/mainwindow/CHILDWIN.cpp
  src/mainwindow/CustomizeDlg.h src/mainwindow/CustomizeDlg.cpp
  src/mainwindow/FVEXAMain.h src/mainwindow/FVEXAMain.cpp
  src/mainwindow/MenuKeyCues.h src/mainwindow/MenuKeyCues.cpp
  src/mainwindow/FVEXAMainHandlers.cpp
)
target_sources(vexacore PRIVATE
  src/mainwindow/ChecklistPanel.h src/mainwindow/ChecklistPanel.cpp
  src/mainwindow/DialogPanel.h src/mainwindow/DialogPanel.cpp
)

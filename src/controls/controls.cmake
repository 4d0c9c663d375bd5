# The controls that stand in for the classic desktop's: every form folder uses them, none owns them.
target_sources(vexacore PRIVATE
  src/controls/AlignLayout.h src/controls/AlignLayout.cpp
  src/controls/Bevel.h src/controls/Bevel.cpp
  src/controls/CaptionPanel.h src/controls/CaptionPanel.cpp
  src/controls/CoolBar.h src/controls/CoolBar.cpp
  src/controls/FormPosition.h src/controls/FormPosition.cpp
  src/controls/MDIArrange.h src/controls/MDIArrange.cpp
  src/controls/MDIClient.h src/controls/MDIClient.cpp
  src/controls/Memo.h src/controls/Memo.cpp
  src/controls/Panel.h src/controls/Panel.cpp
  src/controls/SpeedButton.h src/controls/SpeedButton.cpp
  src/controls/Splitter.h src/controls/Splitter.cpp
  src/controls/StringGrid.h src/controls/StringGrid.cpp
  src/controls/TextBuffer.h src/controls/TextBuffer.cpp
)

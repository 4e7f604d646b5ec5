// The registration function of every Python module that mirrors an SDK header. Core's module table
// calls them in its fixed order; each lives in its module's file.
#pragma once

void initXPLMDefs();
void initXPLMGraphics();
void initXPLMUtilities();
void initXPLMPlugin();
void initXPLMCamera();
void initXPLMDataAccess();
void initXPLMDisplay();
void initXPLMProcessing();
void initXPLMMenus();
void initXPLMNavigation();
void initXPLMPlanes();
void initXPWidgetDefs();
void initXPWidgets();
void initXPStandardWidgets();
void initXPUIGraphics();
void initXPWidgetUtils();
void initXPLMScenery();
void initXPLMInstance();
void initXPLMMap();
void initXPLMSound();
void initXPLMWeather();

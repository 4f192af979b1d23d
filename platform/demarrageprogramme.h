#pragma once

// What both programs set up before their application object is made.
class DemarrageProgramme {
  public:
    // A write past the file-size limit then fails like one on a full disk, which every save
    // reports and undoes, instead of ending the program midway (the sound library's shared
    // memory is one such write). The windows are placed at the screen edge or where the
    // command line asks, which a Wayland client cannot do: the program runs through XWayland
    // unless the user chose a platform.
    static void prepare();
};

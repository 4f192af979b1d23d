#pragma once

#include <thread>

// The desktop's font configuration: every configuration file parsed and every font folder's
// cache read. It is the largest single piece of a card window's start, and the toolkit reads it
// only when the first caption is measured, on the thread that builds the window. Started from
// the program's first line on a thread of its own, it is read while the application object
// connects to the display and loads its plugins; the toolkit then finds it read.
class ConfigurationPolices {
  public:
    // Starts the reading. Where no thread can be started, nothing is read here: the toolkit
    // reads the configuration itself when it first needs it, as it would without this.
    ConfigurationPolices();
    ~ConfigurationPolices();
    ConfigurationPolices(const ConfigurationPolices&) = delete;
    ConfigurationPolices& operator=(const ConfigurationPolices&) = delete;

    // Waits until the configuration is read. Called before the first face is asked for: the
    // toolkit would otherwise read a second configuration beside this one.
    void attends();

  private:
    std::thread lecture_;
};

#pragma once
// Helpers of the Qt-side tests: a pseudo-terminal pair, private folders, event pumping.
#include "adjust/core/Common.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <string>

// A pseudo-terminal: the program opens its slave side like a serial port; the test reads and
// writes the master side.
class CPtyPair {
public:
    CPtyPair();
    ~CPtyPair();
    const std::string& slave() const { return slave_; }
    int master() const { return master_; }
    // Everything that has arrived so far.
    ByteString ReadAll();
    // Writes all of it, letting the program read while the terminal is full.
    void Write(const ByteString& bytes);
    // The line speed the slave side is set to.
    int Speed() const;

private:
    int master_ = -1;
    std::string slave_;
};

std::string MakeTempDir(const std::string& tag);

// Pumps events until done() or the time-out (ms) has passed; true when done.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);
void Pump(int ms);

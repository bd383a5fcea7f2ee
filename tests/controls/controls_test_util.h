#pragma once
// Shared pieces of the control tests: the theme back at its defaults around every test, and an opener
// that records what it was asked to open.

#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <QUrl>

#include "controls/theme_images.h"
#include "model/appearance_settings.h"
#include "platform/opener.h"

namespace quorvan::testing {

class RecordingOpener : public Opener {
  public:
    bool OpenLink(const QUrl& url) override {
        links << url.toString();
        return true;
    }
    bool OpenLocalPath(const QString& path) override {
        paths << path;
        return true;
    }
    bool ShowInFolder(const QString& filePath) override {
        folders << filePath;
        return true;
    }

    QStringList links;
    QStringList paths;
    QStringList folders;
};

// Every test starts and ends with the default theme, blank pictures and the recording opener.
class ThemedTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InitThemeDefaults();
        GlobalThemeImages() = ThemeImages();
        SetOpener(&opener);
    }
    void TearDown() override {
        SetOpener(nullptr);
        InitThemeDefaults();
        GlobalThemeImages() = ThemeImages();
    }

    RecordingOpener opener;
};

// The colour of a pixel of an image as 0x00BBGGRR.
int32_t PixelAt(const QImage& image, int x, int y);

}  // namespace quorvan::testing

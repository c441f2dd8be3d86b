// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "Application.h"
#include "SessionState.h"
#include "Unit1.h"

// Everything that the main window shows and keeps, to compare two moments and name each
// difference.
struct WindowSnapshot {
  // Pairs of name and text, in the order in which Of adds them. DifferencesFrom compares by
  // position, so that order must be the same in both snapshots.
  std::vector<std::pair<std::string, std::string>> fields;

  // Reads the form and also the global Application and Session. Each value is turned into text at
  // once, so later changes to them leave the snapshot as it was.
  static WindowSnapshot Of(const TForm1& form) {
    WindowSnapshot shot;
    // Takes what a stream can print. A bool becomes "1" or "0", so an expected value must be
    // written that way and not as "true".
    auto add = [&shot](const char* name, const auto& value) {
      std::ostringstream text;
      text << value;
      shot.fields.emplace_back(name, text.str());
    };
    add("status word", form.Label4->Caption());
    add("status word colour", form.Label4->FontColour().name().toStdString());
    add("clock", form.Label5->Caption());
    add("title", Application->Title());
    add("status line", form.StatusBar1->PanelText());
    add("TimerWork", form.TimerWork->Enabled());
    add("TimerBreak", form.TimerBreak->Enabled());
    add("TimerWorkLonger", form.TimerWorkLonger->Enabled());
    add("btnWork", form.btnWork->isEnabled());
    add("Work1", form.Work1->isEnabled());
    add("btnBreak", form.btnBreak->isEnabled());
    add("Takeabreak1", form.Takeabreak1->isEnabled());
    add("btnPause", form.btnPause->isEnabled());
    add("Pause1", form.Pause1->isEnabled());
    add("btnPause caption", form.btnPause->text().toStdString());
    add("Pause1 caption", form.Pause1->text().toStdString());
    add("Reset1", form.Reset1->isEnabled());
    add("btnApply", form.btnApply->isEnabled());
    // Text and availability share one field: an edit holding 25 gives "25", and "25 (disabled)"
    // once it is disabled, so a change of either shows as a difference.
    add("Edit1", form.Edit1->Text() + (form.Edit1->isEnabled() ? "" : " (disabled)"));
    add("Edit2", form.Edit2->Text() + (form.Edit2->isEnabled() ? "" : " (disabled)"));
    add("Edit3", form.Edit3->Text() + (form.Edit3->isEnabled() ? "" : " (disabled)"));
    add("WorkMinutes", Session.WorkMinutes);
    add("BreakMinutes", Session.BreakMinutes);
    add("RepeatCount", Session.RepeatCount);
    add("SessionsDone", Session.SessionsDone);
    add("SessionNumber", Session.SessionNumber);
    add("PeriodSeconds", Session.PeriodSeconds);
    add("RunWorkSeconds", Session.RunWorkSeconds);
    add("TotalWorkSeconds", Session.TotalWorkSeconds);
    add("PausedPhase", Session.PausedPhase());
    add("ResetOrigin", Session.ResetOrigin);
    return shot;
  }

  // An unknown name gives "?" and no failure, so a misspelt name shows up only through the
  // comparison made with it.
  std::string Value(const std::string& name) const {
    for (const auto& [field, text] : fields) {
      if (field == name) {
        return text;
      }
    }
    return "?";
  }

  // Builds an expectation from an earlier snapshot, which itself stays unchanged. If only
  // TimerWork went from 0 to 1, then after.DifferencesFrom(before.With("TimerWork", "1")) is
  // empty. A name that is not there changes nothing.
  WindowSnapshot With(const std::string& name, const std::string& value) const {
    WindowSnapshot changed = *this;
    for (auto& [field, text] : changed.fields) {
      if (field == name) {
        text = value;
      }
    }
    return changed;
  }

  // The fields that differ, as "name: expected -> actual"; empty when they agree.
  std::string DifferencesFrom(const WindowSnapshot& expected) const {
    std::string differences;
    for (size_t i = 0; i < fields.size(); ++i) {
      // Reads both snapshots at the same index, so the expected one needs at least as many fields.
      // Snapshots from Of and With meet this, as Of adds the same fields on each call and With
      // only replaces texts.
      if (fields[i].second != expected.fields[i].second) {
        differences +=
            "\n  " + fields[i].first + ": " + expected.fields[i].second + " -> " + fields[i].second;
      }
    }
    return differences;
  }
};

// @vitest-environment node
import { describe, expect, it } from "vitest";
import { avatarSettings, buildAvatarUrl } from "./avatar";
import { formatPoints, sparklinePoints } from "./sparkline";
import { labelPersonaStatus, pickStatusTone } from "./status";
import { formatClockTime, formatTimeAgo } from "./time";

describe("sparkline points", () => {
  it.each([
    ["rising", [0, 10], 56, 16, "0.00,14.50 56.00,1.50"],
    ["single value at x 0", [80], 56, 16, "0.00,14.50"],
    ["flat line", [50, 50, 50], 20, 10, "0.00,8.50 10.00,8.50 20.00,8.50"],
    ["three steps", [90, 70, 80], 32, 12, "0.00,1.50 16.00,10.50 32.00,6.00"],
  ])("%s", (_why, values, width, height, expected) => {
    expect(formatPoints(sparklinePoints(values, width, height))).toBe(expected);
  });

  it("draws nothing without values", () => {
    expect(sparklinePoints([], 56, 16)).toEqual([]);
  });
});

describe("formatTimeAgo", () => {
  const now = Date.parse("2026-02-01T12:00:00Z");
  it.each([
    ["59 seconds", 59_000, "59s ago"],
    ["one minute", 60_000, "1m ago"],
    ["59 minutes", 59 * 60_000 + 59_000, "59m ago"],
    ["60 minutes", 60 * 60_000, "1h ago"],
    ["23 hours", 23 * 3_600_000 + 3_599_000, "23h ago"],
    ["49 hours", 49 * 3_600_000, "2d ago"],
    ["future", -5_000, "0s ago"],
  ])("%s", (_why, elapsed, expected) => {
    expect(formatTimeAgo(now - elapsed, now)).toBe(expected);
    expect(formatTimeAgo(new Date(now - elapsed).toISOString(), new Date(now))).toBe(expected);
  });

  it.each([["not a time"], [""], [Number.NaN], [Infinity], [9e15], [null], [{}], [[1]]])(
    "gives nothing for the unreadable time %j",
    (time) => {
      expect(formatTimeAgo(time as never, now)).toBe("");
      expect(formatClockTime(time as never)).toBe("");
      expect(formatClockTime(time as never, { seconds: true })).toBe("");
    },
  );
});

describe("formatClockTime", () => {
  it("gives local two-digit hours and minutes", () => {
    expect(formatClockTime(new Date(2026, 0, 5, 7, 3))).toBe("07:03");
    expect(formatClockTime(new Date(2026, 0, 5, 23, 59).getTime())).toBe("23:59");
    expect(formatClockTime(new Date(2026, 0, 5, 7, 3, 9), { seconds: true })).toBe("07:03:09");
  });
});

describe("buildAvatarUrl", () => {
  it.each([
    ["plain seed", "Ada", undefined, "/9.x/pixel-art/svg?seed=Ada&backgroundColor=transparent"],
    ["space", "Ada Lovelace", "toon-head", "/9.x/toon-head/svg?seed=Ada%20Lovelace&backgroundColor=transparent"],
    ["accent as UTF-8", "Zoë", undefined, "/9.x/pixel-art/svg?seed=Zo%C3%AB&backgroundColor=transparent"],
    ["query characters", "a&b=c", undefined, "/9.x/pixel-art/svg?seed=a%26b%3Dc&backgroundColor=transparent"],
    ["a lone surrogate as U+FFFD", "Cy\uD800 V", undefined, "/9.x/pixel-art/svg?seed=Cy%EF%BF%BD%20V&backgroundColor=transparent"],
    ["a pair kept whole", "\u{1F600}\uDC00", undefined, "/9.x/pixel-art/svg?seed=%F0%9F%98%80%EF%BF%BD&backgroundColor=transparent"],
  ])("%s", (_why, seed, style, path) => {
    expect(buildAvatarUrl(seed, style)).toBe(`${avatarSettings.baseUrl}${path}`);
  });
});

describe("persona status", () => {
  it.each([
    ["working", "working", "primary"],
    ["idle", "waiting for next task", "muted"],
    ["available", "waiting for next task", "muted"],
    ["standby", "standby", "muted"],
    ["waiting_on_provider", "waiting on tool", "primary"],
    ["waiting_on_owner", "waiting on CEO", "primary"],
    ["waiting_on_agent", "waiting on team", "primary"],
    ["drifting", "drifting", "destructive"],
    ["quarantined", "quarantined", "destructive"],
    ["derelict", "derelict", "destructive"],
    ["toString", undefined, "primary"],
    ["something_new", undefined, "primary"],
  ])("%s", (status, label, tone) => {
    expect(labelPersonaStatus(status)).toBe(label);
    expect(pickStatusTone(status)).toBe(tone);
  });
});

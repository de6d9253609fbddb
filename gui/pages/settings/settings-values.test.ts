// @vitest-environment node
import { describe, expect, it } from "vitest";
import { alertBounds, AVATAR_PREVIEW_STYLES, ownerSeedChoices, ownerTitleLabel, previewAvatars, topologyLabel } from "./settings-values";

describe("settings values", () => {
  it.each([
    ["Owner", "CEO"],
    ["Founder", "Founder"],
    ["", ""],
  ])("title %j shows as %j", (title, shown) => {
    expect(ownerTitleLabel(title)).toBe(shown);
  });

  it("shows every underscore of the topology as a space", () => {
    expect(topologyLabel("chief_of_staff")).toBe("chief of staff");
  });

  it("offers three preview styles and eight owner seeds", () => {
    expect(AVATAR_PREVIEW_STYLES.map((s) => s.label)).toEqual(["Initials", "Pixel Art", "Characters"]);
    expect(ownerSeedChoices("Dana")).toEqual(["Dana", "Dana-alt", "Dana-v2", "Dana-pro", "boss", "captain", "chief", "founder"]);
  });

  it("previews the first five personas: initial, else the first letter; the first word as the label", () => {
    const personas = ["Mirel Okafor", "Cy Vance", "Mo", "Wren Ito", "Ada", "Sixth One"].map((name, i) => ({ roleCode: `[R${i}]`, name }));
    personas[1] = { ...personas[1], initial: "X" } as (typeof personas)[number];
    const initials = previewAvatars(personas, "initials");
    expect(initials.map((a) => [a.label, a.initial, a.avatar])).toEqual([
      ["Mirel", "M", null],
      ["Cy", "X", null],
      ["Mo", "M", null],
      ["Wren", "W", null],
      ["Ada", "A", null],
    ]);
    expect(previewAvatars(personas, "toon-head")[0].avatar).toEqual({ seed: "Mirel Okafor", style: "toon-head" });
  });

  it.each([
    [70, 71],
    [94, 95],
    [99, 95],
  ])("swap threshold %i gives an alert minimum of %i, the maximum 95", (swap, min) => {
    expect(alertBounds(swap)).toEqual({ min, max: 95 });
  });
});

// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { Persona } from "../../core/store/records";
import {
  chooseRecipient,
  composeMessage,
  formatAttachmentSize,
  personaByFirstOrFullNameAnyCase,
  placeholderOf,
  splitMentions,
  targetLabelOf,
} from "./prompt";

const personas: Persona[] = [
  { roleCode: "[COS]", name: "Mirel" },
  { roleCode: "[CTO]", name: "Cy Vance" },
];

describe("prompt bar", () => {
  it.each([
    [0, "0B"],
    [1023, "1023B"],
    [1024, "1KB"],
    [1_048_575, "1024KB"],
    [1_048_576, "1.0MB"],
    [5_400_000, "5.1MB"],
  ])("size %s", (bytes, text) => {
    expect(formatAttachmentSize(bytes)).toBe(text);
  });

  it("composes the text, with the attachments named", () => {
    const file = { id: "1", name: "plan.pdf", type: "application/pdf", size: 10 };
    expect(composeMessage("   ", [file])).toBe("Please review the attached file.\n\nAttached: plan.pdf");
    expect(composeMessage(" Go ", [])).toBe("Go");
    expect(composeMessage("See", [file, { ...file, name: "b.png" }])).toBe("See\n\nAttached: plan.pdf, b.png");
  });

  it.each([
    ["team, no artifact", false, undefined, "team", { kind: "team" }],
    ["artifact open, target team, creator by first name", true, "Cy", "team", { kind: "persona", roleCode: "[CTO]" }],
    ["artifact open, unknown creator", true, "Nobody", "team", { kind: "persona", roleCode: "[COS]" }],
    ["help", false, undefined, "zelk-help", { kind: "persona", roleCode: "[COS]" }],
    ["a persona", false, undefined, "[CTO]", { kind: "persona", roleCode: "[CTO]" }],
  ])("recipient: %s", (_why, artifactOpen, artifactCreator, target, recipient) => {
    expect(chooseRecipient({ artifactOpen, artifactCreator, target, personas })).toEqual(recipient);
  });

  it("labels the target and words the placeholder", () => {
    expect(targetLabelOf("team", personas)).toBe("Everyone");
    expect(targetLabelOf("zelk-help", personas)).toBe("Ask about ZELK");
    expect(targetLabelOf("[CTO]", personas)).toBe("Cy Vance");
    expect(targetLabelOf("[GONE]", personas)).toBe("Team");
    expect(targetLabelOf("team", personas, "Cy Vance")).toBe("Cy Vance");
    expect(placeholderOf({ target: "team", chiefOfStaffName: "Mirel", targetLabel: "Everyone" })).toBe(
      "Ask Mirel or give your team a directive...",
    );
    expect(placeholderOf({ artifactName: "brief.md", target: "team", chiefOfStaffName: "Mirel", targetLabel: "x" })).toBe(
      "Comment on brief.md...",
    );
    expect(placeholderOf({ target: "[CTO]", chiefOfStaffName: "Mirel", targetLabel: "Cy Vance" })).toBe("Message Cy Vance...");
  });

  it("highlights mentions of persona names only", () => {
    expect(splitMentions("@Cy, ask @mirel and @bob; @Cy Vance done", personas)).toEqual([
      { text: "@Cy", mention: true },
      { text: ", ask ", mention: false },
      { text: "@mirel", mention: true },
      { text: " and @bob; ", mention: false },
      { text: "@Cy Vance", mention: true },
      { text: " done", mention: false },
    ]);
  });

  it("takes the longest name that ends at a word's end, and the first persona of a name", () => {
    const team: Persona[] = [
      { roleCode: "[A]", name: " Cy " },
      { roleCode: "[B]", name: "Cy Vance" },
      { roleCode: "[C]", name: "" },
      { roleCode: "[D]", name: "CY VANCE" },
    ];
    expect(splitMentions("@cy vancey and @Cy Vance.", team)).toEqual([
      { text: "@cy", mention: true },
      { text: " vancey and ", mention: false },
      { text: "@Cy Vance", mention: true },
      { text: ".", mention: false },
    ]);
    expect(["cy", "CY VANCE", "vance", " "].map((name) => personaByFirstOrFullNameAnyCase(team, name)?.roleCode)).toEqual([
      "[A]",
      "[B]",
      undefined,
      undefined,
    ]);
  });

  it("reads a new list of personas afresh", () => {
    const team: Persona[] = [{ roleCode: "[A]", name: "Ada" }];
    expect(personaByFirstOrFullNameAnyCase(team, "ada")?.roleCode).toBe("[A]");
    const renamed: Persona[] = [{ roleCode: "[A]", name: "Bo" }];
    expect(personaByFirstOrFullNameAnyCase(renamed, "ada")).toBeUndefined();
    expect(splitMentions("@Bo @Ada", renamed).filter((part) => part.mention)).toEqual([{ text: "@Bo", mention: true }]);
    expect(personaByFirstOrFullNameAnyCase(team, "ada")?.roleCode).toBe("[A]");
  });
});

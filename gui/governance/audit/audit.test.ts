// @vitest-environment node
import { describe, expect, it } from "vitest";
import { formatClockTime } from "../../core/ui";
import { auditLine, sortAudit } from "./audit";

const AT = "2026-02-01T09:30:00Z";
const time = formatClockTime(AT);

describe("audit", () => {
  it("sorts a copy newest first by the time text", () => {
    const list = [
      { id: "a", at: "2026-02-01T09:00:00Z" },
      { id: "b", at: "2026-02-01T11:00:00Z" },
      { id: "c" },
      { id: "d", at: "2026-02-01T10:00:00Z" },
    ];
    expect(sortAudit(list).map((e) => e.id)).toEqual(["b", "d", "a", "c"]);
    expect(list.map((e) => e.id)).toEqual(["a", "b", "c", "d"]);
  });

  it.each([
    [
      "every part",
      { byRoleCode: "[ENG]", jdVersion: 2, jdHash: "0xab12", signature: "0xsig" },
      `${time} · [ENG] · JD v2 · 0xab12 · sig 0xsig`,
    ],
    [
      "a hash without a version shows neither",
      { byRoleCode: "[ENG]", jdHash: "0xab12", signature: "0xsig" },
      `${time} · [ENG] · sig 0xsig`,
    ],
    ["no role, no role part", { jdVersion: 1, signature: "0xsig" }, `${time} · JD v1 · sig 0xsig`],
    ["a version 0 still shows", { jdVersion: 0, jdHash: "0x0" }, `${time} · JD v0 · 0x0`],
  ])("%s", (_why, entry, line) => {
    expect(auditLine({ id: "x", at: AT, ...entry })).toBe(line);
  });

  it("an unreadable time shows a blank clock", () => {
    expect(auditLine({ id: "x", at: "later", signature: "s" })).toBe("--:-- · sig s");
  });
});

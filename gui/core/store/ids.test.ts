// @vitest-environment node
import { describe, expect, it } from "vitest";
import { newLocalId } from "./ids";

describe("newLocalId", () => {
  it("takes the first 8 characters of a UUID", () => {
    expect(newLocalId("t", { randomUUID: () => "0123abcd-ef45-4678-9abc-def012345678" })).toBe("t_0123abcd");
  });
  it("falls back to 8 base-36 characters of a random number", () => {
    const id = newLocalId("dec", { random: () => 0.123456789 });
    expect(id).toMatch(/^dec_[0-9a-z]{8}$/);
  });
  it.each([0, 0.999999999999])("always gives 8 characters, even for %s", (value) => {
    expect(newLocalId("t", { random: () => value })).toMatch(/^t_[0-9a-z]{8}$/);
  });
});

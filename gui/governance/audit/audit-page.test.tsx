import { cleanup, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { getControlRoomState, setState, type AuditEntry } from "../../core/store";
import { startStore, type StoreHarness } from "../../test/store-harness";
import { AuditPage } from "./audit-page";

let h: StoreHarness;
afterEach(() => {
  cleanup();
  h.done();
});

function open(audit: AuditEntry[]) {
  h = startStore();
  setState((s) => ({ ...s, audit }));
  return render(<AuditPage />);
}

describe("AuditPage", () => {
  it("lists the sentences newest first, hostile text as text, and leaves the store's order alone", () => {
    const audit = [
      { id: "a1", at: "2026-02-01T08:00:00Z", sentence: "Older entry", signature: "0x1" },
      {
        id: "a2",
        at: "2026-02-01T09:00:00Z",
        sentence: "<script>alert(1)</script> \u202eright-to-left " + "x".repeat(300),
        byRoleCode: "[ENG]",
        signature: "0x2",
      },
    ];
    const { container } = open(audit);
    const rows = within(screen.getByTestId("audit-list")).getAllByRole("listitem");
    expect(rows[0].textContent).toContain("<script>alert(1)</script>");
    expect(rows[1].textContent).toContain("Older entry");
    expect(container.querySelector("script")).toBeNull();
    expect(getControlRoomState().audit.map((e) => e.id)).toEqual(["a1", "a2"]);
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Every action, signed.");
  });

  it("says so when the log is empty", () => {
    open([]);
    expect(screen.getByText("No audit entries yet.")).toBeInTheDocument();
  });
});

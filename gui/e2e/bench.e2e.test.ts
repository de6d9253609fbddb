// The bench in Chromium: opened from the sidebar with bench entries of every source type
// (hostile text among them), an entry added to another project (assignment first, then the
// switch), a work-import scan and a chat import.

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import sample from "./fixtures/sample-team.json";
import mine from "./fixtures/bench.json";
import { openScripted, routeCalls, type ScriptedAnswer } from "./scripted-routes";
import { layoutFaultsAcross, openFromSidebar, viewSessionForFile } from "./view-support";

const ROUTES = { ...sample, ...mine };

const chats = (from: number, count: number) =>
  Array.from({ length: count }, (_, i) => ({
    id: `chat_${from + i}`,
    title: from + i === 0 ? "New chat" : `Kiln chat ${from + i}`,
    provider: i % 2 ? "Claude" : "ChatGPT",
    messageCount: 10 + i,
    preview: "How should I price handmade mugs for the shop app? ".repeat(3),
    sourceKind: "export_file",
    updatedAt: "2026-01-31T10:00:00Z",
    sourcePath: `~/Downloads/chatgpt-export/conversations.json#chat_${from + i}`,
  }));

describe("the bench in the browser", () => {
  const views = viewSessionForFile();

  async function openBench(scripted: Record<string, ScriptedAnswer[]> = {}) {
    const opened = await openScripted(views.current, ROUTES, scripted);
    await opened.page.goto(`${views.current.url}/`);
    await opened.page.getByTestId("control-room-dashboard").waitFor();
    await openFromSidebar(opened.page, /Bench/);
    await opened.page.getByRole("heading", { level: 1, name: "The bench." }).waitFor();
    return opened;
  }

  it("shows every kind of entry with its text as text, and adds one to another project after the assignment", async () => {
    const { context, page, errors } = await openBench();
    expect(await page.getByTestId("bench-badge").textContent()).toBe("5 benched");
    expect(await page.locator("#root img[src='x'], #root script").count()).toBe(0);
    const imported = page.locator("[data-bench-id='b_imp']");
    await imported.getByText('<img src=x onerror="alert(1)"> Imported session').waitFor();
    expect(await page.locator("[data-bench-id='b_qua'] [data-testid='bench-health']").locator("..").getAttribute("class")).toContain(
      "text-destructive",
    );
    await page.screenshot({ path: join(views.current.shots, "bench-panel.png") });
    expect(await layoutFaultsAcross(page)).toBe("");

    const reloaded = page.waitForEvent("load");
    await imported.getByRole("button", { name: "Add to project" }).click();
    await imported.getByRole("list", { name: "Projects" }).getByText("Second Shop").click();
    await reloaded;
    const calls = (await routeCalls(page)).filter((c) => c.route === "bench/assign" || c.route === "session/switch");
    expect(calls).toEqual([
      { route: "bench/assign", body: { bench_id: "b_imp" } },
      { route: "session/switch", body: { session_path: "/home/dana/zelk/second" } },
    ]);
    expect(errors).toEqual([]);
    await context.close();
  });

  it("stages a work-import scan and turns picked past chats into a project", async () => {
    const staged = mine.bench.filter((b) => b.sourceType === "imported_work" || b.sourceType === "quarantined");
    const { context, page, errors } = await openBench({
      "bench/scan": [{ staged, errors: [], scanned_paths: ["~/.config/claude/"] }],
      "chat-import/scan": [
        {
          candidates: chats(0, 5),
          total: 7,
          offset: 0,
          nextOffset: 5,
          scannedPaths: ["~/.config/claude/", "~/Downloads/chatgpt-export"],
          errors: [{ path: "~/Downloads/chatgpt-export/conversations.json", message: "2 conversations skipped: no messages" }],
        },
        { candidates: chats(5, 2), total: 7, offset: 5, scannedPaths: ["~/.config/claude/"], errors: [] },
      ],
      "chat-import/create": [{ success: true, sessionPath: "/home/dana/zelk/kiln-chat-1" }],
    });
    const work = page.getByTestId("work-import");
    await work.getByRole("button", { name: /Auto-Detect/ }).click();
    await work.getByText("2 sessions staged · showing 2").waitFor();
    await work.getByRole("button", { name: "Done" }).click();
    await work.getByText("2 sessions imported successfully").waitFor();
    await work.getByRole("button", { name: "Import more sessions" }).click();
    await work.getByRole("button", { name: /Save API Key/ }).click();
    await work.getByRole("radio", { name: /ChatGPT/ }).click();
    await work.getByText(/has no desktop app on Linux/).waitFor();
    await work.screenshot({ path: join(views.current.shots, "bench-work-import-connect.png") });

    const chat = page.getByTestId("chat-import");
    await chat.getByRole("button", { name: "Find Past Chats" }).click();
    await chat.getByText("7 candidates found · page starts at 1").waitFor();
    for (const id of ["chat_0", "chat_1", "chat_2"]) await chat.locator(`[data-candidate='${id}']`).click();
    await chat.getByRole("button", { name: "Next 5" }).click();
    await chat.getByText("page starts at 6").waitFor();
    await chat.locator("[data-candidate='chat_5']").click();
    expect(await chat.getByTestId("chat-selected").textContent()).toBe("4/5 selected");
    await chat.scrollIntoViewIfNeeded();
    await page.screenshot({ path: join(views.current.shots, "bench-chat-import.png") });
    expect(await layoutFaultsAcross(page)).toBe("");

    const reloaded = page.waitForEvent("load");
    await chat.getByRole("button", { name: "Create project from selected" }).click();
    await reloaded;
    const calls = await routeCalls(page);
    const create = calls.find((c) => c.route === "chat-import/create")!.body as {
      project_name: string;
      candidates: { id: string }[];
      calibration: { selectedSessions: number };
    };
    expect(create.project_name).toBe("Kiln chat 1");
    expect(create.candidates.map((c) => c.id)).toEqual(["chat_0", "chat_1", "chat_2", "chat_5"]);
    expect(create.calibration.selectedSessions).toBe(4);
    expect(calls.filter((c) => c.route === "session/switch").map((c) => c.body)).toEqual([{ session_path: "/home/dana/zelk/kiln-chat-1" }]);
    expect(errors).toEqual([]);
    await context.close();
  });
});

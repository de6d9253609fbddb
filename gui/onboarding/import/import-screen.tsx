// The import screen for an existing agent session (route `onboarding/import`).

import { Link } from "react-router";
import { Eyebrow } from "../../core/ui";
import { ImportFormCard } from "./import-form";
import { ScreeningResult } from "./screening-result";
import { useImportScreen, type ImportScreenTimers } from "./use-import-screen";

export function AgentImportScreen({ timers }: { timers?: ImportScreenTimers }) {
  const screen = useImportScreen(timers);
  return (
    <div className="h-full overflow-y-auto bg-background" data-testid="import-screen">
      <div className="mx-auto flex max-w-2xl flex-col gap-6 px-6 py-8">
        <Eyebrow as="nav" aria-label="Breadcrumb">
          <Link to="/" className="hover:text-foreground">
            control room
          </Link>
          {" / "}
          <Link to="/settings" className="hover:text-foreground">
            import
          </Link>
          {" / "}
          <span className="text-foreground">health check</span>
        </Eyebrow>
        {screen.view ? <ScreeningResult screen={screen} view={screen.view} /> : <ImportFormCard screen={screen} />}
      </div>
    </div>
  );
}

// Running the team from a phone: the four messaging platforms and what each offers, with
// the way into the integrations' messaging group.

import { Smartphone } from "lucide-react";
import type { CenterPanel } from "../../../core/store/records";
import { Button, mergeClassNames, type PanelViewProps, StatusDot } from "../../../core/ui";
import { useDashboardValues } from "../dashboard-context";
import { REMOTE_GROUP, REMOTE_PLATFORMS } from "./catalogue/remote-platforms";
import { ServiceIconFor } from "./catalogue/service-icon";
import { PanelShell } from "./panel-shell";

const integrationsAt = (scrollTo: string): CenterPanel => ({ kind: "integrations", scrollTo });

export function RemotePanel(_props: PanelViewProps) {
  const { openPanel } = useDashboardValues();
  const toGroup = () => openPanel(integrationsAt(REMOTE_GROUP));
  return (
    <PanelShell
      testId="remote-panel"
      icon={<Smartphone className="h-5 w-5" aria-hidden="true" />}
      title="Manage on the Go"
      subtitle={
        <span className="flex items-center gap-1.5">
          Run your team from anywhere
          {["Telegram", "Slack", "WhatsApp"].map((name) => (
            <ServiceIconFor key={name} name={name} className="h-3 w-3" />
          ))}
        </span>
      }
    >
      <p className="text-sm text-muted-foreground">
        You don't need to be at your computer. Approve decisions, check status, get drift alerts, and talk to your agents from your phone or
        any device. Four platforms, full control.
      </p>
      <p className="text-xs">
        Connect in{" "}
        <Button variant="link" size="bare" className="underline-offset-2" onClick={toGroup}>
          Integrations
        </Button>
        . Everything below works the moment you connect.
      </p>
      {REMOTE_PLATFORMS.map((platform) => (
        <section key={platform.name} aria-label={platform.name} className="rounded-lg border border-border/50 bg-card/30 p-4">
          <div className="flex flex-wrap items-start gap-3">
            <span
              className={mergeClassNames(
                "rounded-lg border p-2",
                platform.connected ? "border-primary/40 bg-primary/10 text-primary" : "border-border text-muted-foreground",
              )}
            >
              <ServiceIconFor name={platform.name} className="h-5 w-5" />
            </span>
            <div className="min-w-0 flex-1">
              <h3 className="text-sm font-medium">{platform.name}</h3>
              <p className="flex items-center gap-1.5 text-[11px]">
                {platform.connected ? (
                  <>
                    <StatusDot tone="primary" pulse /> <span className="text-primary">Connected</span>
                  </>
                ) : (
                  <span className="text-muted-foreground">Not connected</span>
                )}
              </p>
              <p className="mt-1 text-xs text-muted-foreground">{platform.desc}</p>
            </div>
            {!platform.connected && (
              <Button disabledLook="dimmed" onClick={() => openPanel(integrationsAt(platform.name))}>
                Connect
              </Button>
            )}
          </div>
          <p className="mt-3 mb-1.5 text-[11px] font-medium">What you can do with {platform.name}</p>
          <ul className="grid gap-2 sm:grid-cols-2">
            {platform.features.map(({ icon: Icon, label, desc }) => (
              <li key={label} className="flex gap-2 rounded border border-border/40 px-2.5 py-2">
                <Icon className="mt-0.5 h-3.5 w-3.5 shrink-0 text-primary" aria-hidden="true" />
                <span className="min-w-0">
                  <span className="block text-xs font-medium">{label}</span>
                  <span className="block text-[11px] text-muted-foreground">{desc}</span>
                </span>
              </li>
            ))}
          </ul>
        </section>
      ))}
      <footer className="flex flex-col items-center gap-1 rounded-lg border border-primary/30 bg-primary/5 p-4 text-center">
        <p className="text-sm font-medium">Your team never stops working. Now you can manage them from anywhere.</p>
        <p className="text-xs text-muted-foreground">
          Connect a platform and start managing on the go. Mirel sends you everything you need.
        </p>
        <Button disabledLook="dimmed" className="mt-2" onClick={toGroup}>
          Go to Integrations
        </Button>
      </footer>
    </PanelShell>
  );
}

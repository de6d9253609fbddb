// The route team/:roleCode: the agent page of the persona the address names, or a notice and,
// after 1.5 s, the Team page. An address that is not valid percent-encoding names nobody.

import { useEffect, useMemo } from "react";
import { useNavigate, useParams } from "react-router";
import { usePersona } from "../../core/store";
import { AgentPage } from "./agent-page";
import { normalizeRoleCodeParam, notFoundNotice, RETURN_TO_TEAM_MS } from "./role-code-param";

export function AgentPageRoute() {
  const { roleCode: raw = "" } = useParams();
  const { code, decodable } = useMemo(() => normalizeRoleCodeParam(raw), [raw]);
  const persona = usePersona(code);
  const found = decodable && persona !== undefined;
  const navigate = useNavigate();

  useEffect(() => {
    if (found) return;
    const timer = setTimeout(() => navigate("/team", { replace: true }), RETURN_TO_TEAM_MS);
    return () => clearTimeout(timer);
  }, [found, navigate]);

  if (!found) {
    return (
      <p role="status" className="p-6 text-sm text-muted-foreground daemon-text">
        {notFoundNotice(code)}
      </p>
    );
  }
  return <AgentPage roleCode={code} />;
}
